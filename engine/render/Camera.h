#pragma once
// A camera: looks along its object's +Z (up +Y), perspective or orthographic, and converts
// between world, viewport (0..1 across the view) and screen points (pixels of the World's
// screen); both origins bottom-left, z = distance in front of the camera. Main thread.

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

#include <cstdint>
#include <optional>

namespace engine {

class World;
template <class T>
class TypeBuilder;

class Camera : public Component {
public:
    /// The enabled camera on an active object tagged "MainCamera", else the first such camera
    /// enabled (in the order they were enabled); nullptr when there is none.
    static Camera* main(World& world);

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
    /// Vertical field of view in degrees (perspective), kept within [0.00001, 179].
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    /// Half the height of the view in world units (orthographic), at least 0.00001.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size);
    /// Width over height: the value set, else the World screen's (a detached camera uses a
    /// default screen).
    float aspect() const;
    /// Values of 0 or below are ignored.
    void setAspect(float aspect);
    /// Follow the screen's aspect again.
    void resetAspect() { aspect_.reset(); }
    /// Clip planes in world units in front of the camera.
    float nearClipPlane() const { return nearClipPlane_; }
    void setNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void setFarClipPlane(float distance) { farClipPlane_ = distance; }
    /// The colour the view is cleared to.
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    /// Bit i set: objects on layer i are drawn.
    uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(uint32_t mask) { cullingMask_ = mask; }
    /// Cameras draw in increasing depth; a higher depth draws on top.
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }

    /// The screen size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;

    /// World to camera space (camera at the origin looking along +Z; scale ignored).
    Mat4 worldToCameraMatrix() const;
    /// Camera space to clip space, left-handed, depth 0 at the near plane and 1 at the far one.
    Mat4 projectionMatrix() const;

    Vec3 worldToViewportPoint(Vec3 worldPoint) const;
    Vec3 viewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 worldToScreenPoint(Vec3 worldPoint) const;
    Vec3 screenToWorldPoint(Vec3 screenPoint) const;
    Vec3 viewportToScreenPoint(Vec3 viewportPoint) const;
    Vec3 screenToViewportPoint(Vec3 screenPoint) const;
    /// The ray from the near plane through a viewport point (perspective: away from the
    /// camera's position; orthographic: along the camera's forward).
    Ray viewportPointToRay(Vec2 viewportPoint) const;
    Ray screenPointToRay(Vec2 screenPoint) const;
    /// True when some part of the world-space box may lie in the view: false only when all
    /// its corners are beyond one side of the view (left, right, below, above, before the
    /// near or past the far plane). Layers are not considered.
    bool canSee(const Bounds& box) const;

    /// Content sets the settings above except cullingMask (every layer) and aspect (the
    /// screen's).
    static void describe(TypeBuilder<Camera>& type);

    /// Brings values content or a template copy wrote into their ranges.
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    /// The point of camera space at viewport (x, y) and distance z.
    Vec3 viewportToCameraSpace(Vec3 viewportPoint) const;

    bool orthographic_ = false;
    float fieldOfView_ = 60;
    float orthographicSize_ = 5;
    std::optional<float> aspect_;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    Color backgroundColor_ = Color::black();
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    float depth_ = 0;
};

}  // namespace engine
