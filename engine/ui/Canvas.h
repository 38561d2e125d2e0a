#pragma once
// The root of a UI tree: how it is shown (over the screen, or as a rectangle in the world),
// how its units scale with the screen, and where it sorts among canvases. A screen-space
// overlay canvas is a scene root that fits itself to the screen, with world units equal to
// screen pixels; it refits when enabled, every update and before pointer hit-testing.
// A canvas below another canvas is part of the outer one. The first canvas of a World starts
// its UiEventSystem. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;
template <class T>
class TypeBuilder;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };
/// ConstantPixelSize: a fixed scale factor; ScaleWithScreenSize: the screen compared with the
/// reference resolution, by width, by height or between them (matchWidthOrHeight).
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode() const { return renderMode_; }
    void setRenderMode(CanvasRenderMode mode);
    CanvasScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(CanvasScaleMode mode);
    /// The screen size in pixels the canvas is laid out for; sizes below 1 are raised to 1.
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 resolution);
    /// 0 matches the screen's width, 1 its height, between them a blend; kept within [0, 1].
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void setMatchWidthOrHeight(float match);
    /// The scale factor of ConstantPixelSize; values at or below 0 count as 1.
    float constantScaleFactor() const { return constantScaleFactor_; }
    void setConstantScaleFactor(float factor);
    /// Canvases with higher orders draw on top; overlay canvases draw above world-space ones.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    /// The camera a world-space canvas is seen through; the main camera when empty.
    Ref<Camera> worldCamera() const { return worldCamera_; }
    void setWorldCamera(Ref<Camera> camera) { worldCamera_ = camera; }

    /// Screen pixels per canvas unit on the World's current screen (1 for world space).
    float scaleFactor() const;
    /// The same for a screen of `screenSize` pixels.
    float scaleFactorFor(Vec2 screenSize) const;
    /// The camera pointer hits on this canvas are seen through: the world camera, else the
    /// main camera; nullptr for an overlay canvas or when there is none.
    Camera* eventCamera() const;
    /// Throws std::logic_error when the object has no RectTransform (awake adds one).
    RectTransform& rectTransform() const;
    bool isRootCanvas() const;

    /// Fits an overlay root canvas to the screen: centred on it, scaled by scaleFactor(), its
    /// rectangle the screen size in canvas units. Does nothing for other canvases.
    void refresh();

    /// Where `worldPoint` seen by `camera` lies in this canvas's units, measured from the
    /// canvas's pivot: (v.x * w - w * pivot.x, v.y * h - h * pivot.y) for the viewport point
    /// v and the canvas size (w, h). The anchored position that puts a child anchored at the
    /// canvas's pivot over the point.
    Vec2 worldToCanvasPosition(const Camera& camera, Vec3 worldPoint) const;

    static void describe(TypeBuilder<Canvas>& type);

    /// Adds a RectTransform when there is none and brings values content or a template copy
    /// wrote into their ranges.
    void awake() override;
    void onEnable() override { refresh(); }
    void update() override { refresh(); }

private:
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ConstantPixelSize;
    Vec2 referenceResolution_{800, 600};
    float matchWidthOrHeight_ = 0;
    float constantScaleFactor_ = 1;
    int sortingOrder_ = 0;
    Ref<Camera> worldCamera_;
};

}  // namespace engine
