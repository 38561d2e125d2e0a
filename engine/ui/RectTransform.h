#pragma once
// The rectangle of a UI element, a component beside its Transform: anchors in the parent's
// rectangle, pivot, anchored position and size delta. The Transform's local x and y are the
// pivot's place in the parent's space (so moving the Transform moves the rectangle); every
// setter keeps the Transform in step and carries a resized rectangle down to child rectangles.
// Content gives the anchored position apart (see describe), placed when the object awakes.
// Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
template <class T>
class TypeBuilder;

class RectTransform final : public Component {
public:
    /// Anchors as fractions of the parent's rectangle (0,0 lower left .. 1,1 upper right).
    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 anchor);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 anchor);
    /// The point the rectangle is placed and scaled about, as fractions of its own size.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    /// The pivot's offset from the anchors' reference point (the anchors' box at the pivot's
    /// fractions), in the parent's units. Before the object awakes, the one content gave.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// The rectangle's size minus the anchors' span of the parent's size.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 size);
    /// The lower-left corner's offset from the lower-left anchor, and the upper-right corner's
    /// from the upper-right anchor.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    void setOffsetMin(Vec2 offset);
    Vec2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2(1) - pivot_); }
    void setOffsetMax(Vec2 offset);
    /// Moves and resizes it to cover `rect` of its parent's space; anchors and pivot stay.
    void setRectInParent(const Rect& rect);

    /// The rectangle in its own space (the pivot at the origin).
    Rect rect() const { return rectIn(parentRect()); }
    /// World-space corners: lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> worldCorners() const;
    /// The box around it in its root canvas's units, origin at the canvas's lower-left corner
    /// (its own rectangle when it is on no canvas).
    Rect canvasRect() const;
    /// The box around it on the screen, in pixels from the lower left. A world-space canvas
    /// sees it through its camera; without one the box is empty.
    Rect screenRect() const;
    /// Where the screen point lands on the rectangle's plane, in its own space; nothing when
    /// it has no camera to look through or the point's ray runs along the plane.
    std::optional<Vec2> screenPointToLocalPoint(Vec2 screenPoint) const;
    bool containsScreenPoint(Vec2 screenPoint) const;

    /// The RectTransform of the parent object, or nullptr.
    RectTransform* parentRectTransform() const;
    /// The outermost canvas above it (its own object included), or nullptr.
    Canvas* rootCanvas() const;

    /// Content: "anchorMin", "anchorMax", "pivot", "sizeDelta" and "anchoredPosition" ([x, y]).
    /// The Transform holds the position, and the parent's rectangle is only known once the
    /// whole tree is read, so the anchored position waits until this object, or an active
    /// ancestor rectangle, awakes; then it replaces the x and y of the Transform (also those
    /// an instantiate call placed the copy at).
    static void describe(TypeBuilder<RectTransform>& type);

    /// Places this rectangle and the not yet active ones below it at their content positions.
    void awake() override;

private:
    /// Moves the rectangle to the anchored position content gave, once.
    void placeFromContent();
    static void placeInactiveBelow(Transform& transform);
    /// The parent's rectangle in the parent's space; an empty one at the origin for none.
    Rect parentRect() const;
    Rect rectIn(const Rect& parentRect) const;
    Vec2 anchorReference(const Rect& parentRect) const;
    Vec2 localXY() const;
    void setLocalXY(Vec2 xy);
    /// Applies `edit` to the anchors, pivot or size keeping the anchored position, then carries
    /// the change to the children.
    template <class Edit>
    void reshape(Edit edit);
    /// Keeps its anchored position after the parent's rectangle changed from `oldParentRect`.
    void followParent(const Rect& oldParentRect);
    void carryToChildren(const Rect& oldRect);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    // The anchored position content gave, [x, y], until placeFromContent; empty otherwise, so
    // that copies of placed rectangles keep the position their Transform copied.
    std::vector<float> contentAnchoredPosition_;
};

}  // namespace engine
