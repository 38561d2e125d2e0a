/*
 * Keeps the list of a world's enabled cameras and converts points between world, viewport and
 * screen space. onEnable() and onDisable() maintain that list, and main() searches it.
 * World-to-screen conversions go through the view and projection matrices, while the way back is
 * computed directly from the field of view or orthographic size, so both directions must keep
 * agreeing on aspect and scale. The matrices are rebuilt on each call, so changed settings take
 * effect at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Cameras of one World that are enabled on active objects, in the order they were enabled.
class EnabledCameras : public WorldService {
public:
    explicit EnabledCameras(World&) {}
    std::vector<Ref<Camera>> cameras;
};

// The tangent of half the angle scales the view: it must not reach 0, and it grows without bound
// towards 180 degrees.
constexpr float kMinimumFieldOfView = 0.00001f;
constexpr float kMaximumFieldOfView = 179.0f;
constexpr float kMinimumSize = 0.00001f;
// Smallest depth and plane gap the projection divides by.
constexpr float kMinimumDepth = 1e-6f;

const Screen& screenOf(const SceneObject& object) {
    // Static, so the returned reference stays valid; all objects outside a world share it.
    static const Screen detachedScreen;
    return object.world() ? object.world()->screen() : detachedScreen;
}

}  // namespace

Camera* Camera::main(World& world) {
    auto* enabled = world.findService<EnabledCameras>();
    if (!enabled) {
        return nullptr;
    }
    Camera* first = nullptr;
    for (const auto& ref : enabled->cameras) {
        Camera* camera = ref.get();
        if (!camera) {
            continue;
        }
        // A tagged camera wins even when enabled later; the first live one is only remembered in
        // case no tag turns up.
        if (camera->sceneObject().tag() == "MainCamera") {
            return camera;
        }
        if (!first) {
            first = camera;
        }
    }
    return first;
}

void Camera::describe(TypeBuilder<Camera>& type) {
    type.field("orthographic", &Camera::orthographic_)
        .field("fieldOfView", &Camera::fieldOfView_)
        .field("orthographicSize", &Camera::orthographicSize_)
        .field("nearClipPlane", &Camera::nearClipPlane_)
        .field("farClipPlane", &Camera::farClipPlane_)
        .field("backgroundColor", &Camera::backgroundColor_)
        .field("depth", &Camera::depth_);
}

// describe() binds the members themselves, so loaded values bypass the setters; running them
// through the setters here restores the limits.
void Camera::awake() {
    setFieldOfView(fieldOfView_);
    setOrthographicSize(orthographicSize_);
}

void Camera::onEnable() {
    // Appending keeps enabling order, so a camera that is disabled and enabled again moves to the
    // end and may no longer be the untagged choice of main().
    world().service<EnabledCameras>().cameras.emplace_back(this);
}

void Camera::onDisable() {
    if (auto* enabled = world().findService<EnabledCameras>()) {
        std::erase_if(enabled->cameras, [this](const Ref<Camera>& ref) { return ref == this; });
    }
}

void Camera::setFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, kMinimumFieldOfView, kMaximumFieldOfView);
}

void Camera::setOrthographicSize(float size) {
    orthographicSize_ = std::max(size, kMinimumSize);
}

float Camera::aspect() const {
    // Without an override the screen is asked on every call, so a resize is picked up.
    return aspect_ ? *aspect_ : screenOf(sceneObject()).aspect();
}

void Camera::setAspect(float aspect) {
    if (aspect > 0) {
        aspect_ = aspect;
    }
}

int Camera::pixelWidth() const {
    return screenOf(sceneObject()).width();
}

int Camera::pixelHeight() const {
    return screenOf(sceneObject()).height();
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // For a unit quaternion the conjugate is the inverse rotation.
    Mat4 rotationInverse = glm::mat4_cast(glm::conjugate(t.rotation()));
    // glm::translate multiplies on the right, so a point is first moved by -position and then
    // rotated.
    return glm::translate(rotationInverse, -t.position());
}

Mat4 Camera::projectionMatrix() const {
    float nearPlane = nearClipPlane_;
    if (orthographic_) {
        // The near plane is not clamped here, as an orthographic projection does not divide by
        // depth. A far plane at or before it is pushed out: near 0.3 and far 0.1 give far
        // 0.300001.
        float farPlane = std::max(farClipPlane_, nearPlane + kMinimumDepth);
        float halfHeight = orthographicSize_;
        float halfWidth = halfHeight * aspect();
        return glm::orthoLH_ZO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
    }
    nearPlane = std::max(nearPlane, kMinimumDepth);
    float farPlane = std::max(farClipPlane_, nearPlane + kMinimumDepth);
    return glm::perspectiveLH_ZO(fieldOfView_ * math::kDegToRad, aspect(), nearPlane, farPlane);
}

Vec3 Camera::worldToViewportPoint(Vec3 worldPoint) const {
    Vec4 view = worldToCameraMatrix() * Vec4(worldPoint, 1);
    Vec4 clip = projectionMatrix() * view;
    float w = clip.w;
    // In perspective w is the distance in front of the camera, so a point level with it would
    // divide by zero. copysign keeps the side the point was on.
    if (std::abs(w) < kMinimumDepth) {
        w = std::copysign(kMinimumDepth, w);
    }
    // Maps -1..1 to 0..1, so 0.5 becomes 0.75. The z returned is the camera-space distance, not
    // clip depth, which is what viewportToWorldPoint() expects back.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::viewportToCameraSpace(Vec3 viewportPoint) const {
    Vec2 ndc = Vec2(viewportPoint) * 2.0f - 1.0f;
    // Half the view's height at that distance: 60 degrees at z = 10 gives about 5.77. In
    // perspective z = 0 collapses every viewport point onto the camera's position.
    float halfHeight = orthographic_
                           ? orthographicSize_
                           : viewportPoint.z * std::tan(fieldOfView_ * 0.5f * math::kDegToRad);
    return {ndc.x * halfHeight * aspect(), ndc.y * halfHeight, viewportPoint.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewportPoint) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * viewportToCameraSpace(viewportPoint);
}

Vec3 Camera::viewportToScreenPoint(Vec3 viewportPoint) const {
    return {viewportPoint.x * pixelWidth(), viewportPoint.y * pixelHeight(), viewportPoint.z};
}

Vec3 Camera::screenToViewportPoint(Vec3 screenPoint) const {
    return {screenPoint.x / pixelWidth(), screenPoint.y / pixelHeight(), screenPoint.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 worldPoint) const {
    return viewportToScreenPoint(worldToViewportPoint(worldPoint));
}

Vec3 Camera::screenToWorldPoint(Vec3 screenPoint) const {
    return viewportToWorldPoint(screenToViewportPoint(screenPoint));
}

Ray Camera::viewportPointToRay(Vec2 viewportPoint) const {
    const Transform& t = transform();
    Vec3 origin = viewportToWorldPoint(Vec3(viewportPoint, nearClipPlane_));
    if (orthographic_) {
        return Ray(origin, t.forward());
    }
    // Through the point one unit ahead, so a near plane at 0 still gives a direction.
    Vec3 ahead = viewportToWorldPoint(Vec3(viewportPoint, 1.0f));
    return Ray(origin, ahead - t.position());
}

Ray Camera::screenPointToRay(Vec2 screenPoint) const {
    // The z of 0 has no effect: only x and y are passed on, and the ray starts at the near plane.
    Vec3 viewport = screenToViewportPoint(Vec3(screenPoint, 0));
    return viewportPointToRay(Vec2(viewport));
}

bool Camera::canSee(const Bounds& box) const {
    Mat4 viewProjection = projectionMatrix() * worldToCameraMatrix();
    // Bit i set: every corner so far lies beyond side i of the view.
    unsigned outsideAll = 0x3Fu;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number choose the signs, so corner 5 (binary 101) is (+1,
        // -1, +1).
        Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        Vec4 clip = viewProjection * Vec4(box.center + box.extents * sign, 1);
        // Compared against w without dividing, so corners behind the camera, where w is negative,
        // are not mirrored into view.
        unsigned outside = (clip.x < -clip.w ? 1u : 0u) | (clip.x > clip.w ? 2u : 0u) |
                           (clip.y < -clip.w ? 4u : 0u) | (clip.y > clip.w ? 8u : 0u) |
                           (clip.z < 0 ? 16u : 0u) | (clip.z > clip.w ? 32u : 0u);
        outsideAll &= outside;
    }
    // A surviving bit means all eight corners share one outside side. If one corner is only left
    // (1) and another only below (4), the AND is 0 and the box counts as visible.
    return outsideAll == 0;
}

}  // namespace engine
