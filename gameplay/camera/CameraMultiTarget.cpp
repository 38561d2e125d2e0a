/*
 * Computes where a camera with a fixed viewing direction must stand to see its targets, and eases
 * it there. One of update, fixedUpdate and the end-of-frame routine calls updateCamera, depending
 * on updateType. frame does the geometry without changing any state, and place applies a result. A
 * destroyed target or a value that is not finite travels as an exception to updateCamera,
 * alignCameraImmediately or onEditorChange, where fail logs it and clears the targets. An empty
 * target list therefore means that the camera rests until SetTargets supplies a new one.
 */
#include "gameplay/camera/CameraMultiTarget.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace posegame {

namespace {

/// How far beyond the deepest target (camera space) the projection plane lies.
constexpr float kPlaneOffset = 3.0f;
/// The rotation smooths over this many times MoveSmoothTime.
constexpr float kRotationSmoothFactor = 1.25f;

}  // namespace

CameraMultiTarget* CameraMultiTarget::onMainCamera(engine::World& world) {
    engine::Camera* main = engine::Camera::main(world);
    return main ? TransformUtils::find<CameraMultiTarget>(&main->transform(), 1, false) : nullptr;
}

// Callers get nullptr after the warning, so they only need to return.
CameraMultiTarget* CameraMultiTarget::onMainCameraFor(const engine::Component& action) {
    CameraMultiTarget* found = onMainCamera(action.world());
    if (!found) {
        engine::Log::warning(fmt::format("{} '{}' finds no CameraMultiTarget on the main camera",
                                         action.typeName(), action.name()));
    }
    return found;
}

void CameraMultiTarget::start() {
    // Until this flag is set onEnable leaves the routine alone, so an onEnable that comes before
    // start does not launch a second one.
    started_ = true;
    endOfFrameRoutine_ = startRoutine(updateAtEndOfFrame());
}

void CameraMultiTarget::onEnable() {
    // Deactivating the object stopped the end-of-frame routine; it runs again once back.
    if (started_ && !isRoutineRunning(endOfFrameRoutine_)) {
        endOfFrameRoutine_ = startRoutine(updateAtEndOfFrame());
    }
}

void CameraMultiTarget::update() {
    if (updateType == UpdateType::Update) {
        updateCamera();
    }
}

void CameraMultiTarget::fixedUpdate() {
    if (updateType == UpdateType::FixedUpdate) {
        updateCamera();
    }
}

engine::Routine CameraMultiTarget::updateAtEndOfFrame() {
    while (true) {
        co_await engine::endOfFrame();
        // updateType is read again each frame, so it can be switched while the routine runs. The
        // enabled check keeps a disabled component from moving the camera while its routine is
        // still running.
        if (updateType == UpdateType::EndOfFrame && isActiveAndEnabled()) {
            updateCamera();
        }
    }
}

void CameraMultiTarget::setCamera(engine::Camera* camera) {
    _camera = camera;
}

// A camera found on this object is stored in _camera, but the main camera is not. The fallback is
// looked up on each call, so it follows a change of main camera.
engine::Camera* CameraMultiTarget::getCamera() {
    if (engine::Camera* camera = _camera.get()) {
        return camera;
    }
    if (engine::Camera* own = getComponent<engine::Camera>()) {
        _camera = own;
        return own;
    }
    // The object's world is tested for null before world() is used to search it.
    return sceneObject().world() ? engine::Camera::main(world()) : nullptr;
}

// Yields a transform in every case: objectToOrient, then the camera in use, and finally this
// component's own object.
engine::Transform& CameraMultiTarget::orientedTransform() {
    if (engine::Transform* target = objectToOrient.get()) {
        return *target;
    }
    engine::Camera* camera = getCamera();
    return camera ? camera->transform() : transform();
}

PositionAndRotation CameraMultiTarget::TargetPositionAndRotation() {
    // Without a camera there is no field of view to fit, so the current position is returned with
    // the viewing direction, even when there are targets.
    engine::Camera* camera = getCamera();
    if (!camera) {
        return {orientedTransform().position(), engine::math::fromEuler({Pitch, Yaw, Roll})};
    }
    return TargetPositionAndRotation(*camera, _targets);
}

PositionAndRotation CameraMultiTarget::TargetPositionAndRotation(
    const engine::Camera& camera, const std::vector<engine::Ref<engine::SceneObject>>& targets) {
    if (std::optional<PositionAndRotation> framing = frame(camera, targets)) {
        return *framing;
    }
    return {orientedTransform().position(), engine::math::fromEuler({Pitch, Yaw, Roll})};
}

std::optional<PositionAndRotation> CameraMultiTarget::frame(
    const engine::Camera& camera,
    const std::vector<engine::Ref<engine::SceneObject>>& targets) const {
    // The field of view is the full vertical angle in degrees; dividing by 360 instead of 180
    // halves it. For 90 degrees tanV is tan(45°) = 1.
    float tanV = std::tan(camera.fieldOfView() * engine::math::kPi / 360.0f);
    float tanH = tanV * camera.aspect();  // tan(atan(tanV × aspect))
    engine::Quat rotation = engine::math::fromEuler({Pitch, Yaw, Roll});
    // For a unit quaternion the conjugate is the inverse. It turns world positions into the
    // camera's axes without moving the origin, so rotating the result back at the end is enough to
    // return to world space.
    engine::Quat toCamera = glm::conjugate(rotation);
    // Every projection is p.x ± (planeZ - p.z) × tanH: track the parts that do not depend on
    // planeZ, so one pass over the targets is enough.
    float maxZ = -engine::math::kInfinity;
    float maxRight = -engine::math::kInfinity, minLeft = engine::math::kInfinity;
    float maxUp = -engine::math::kInfinity, minDown = engine::math::kInfinity;
    for (const engine::Ref<engine::SceneObject>& target : targets) {
        const engine::SceneObject* object = target.get();
        if (!object) {
            // One bad entry abandons the whole framing, and the other targets are not framed
            // without it.
            throw std::runtime_error("a target has been destroyed or was never set");
        }
        engine::Vec3 p = toCamera * object->transform().position();
        if (!engine::math::isFinite(p)) {
            throw std::runtime_error(
                fmt::format("target '{}' has no finite position", object->name()));
        }
        maxZ = std::max(maxZ, p.z);
        // Lines through the target, parallel to the edges of the view, meet the plane at the hits.
        // The right one is p.x + (planeZ - p.z) × tanH, so p.x - p.z × tanH is the part to
        // maximise. As only extremes are kept, a target listed twice changes nothing.
        maxRight = std::max(maxRight, p.x - p.z * tanH);
        minLeft = std::min(minLeft, p.x + p.z * tanH);
        maxUp = std::max(maxUp, p.y - p.z * tanV);
        minDown = std::min(minDown, p.y + p.z * tanV);
    }
    // Must come before the arithmetic below, which would otherwise work with the infinities that
    // the extremes start from.
    if (targets.empty()) {
        return std::nullopt;
    }
    // planeZ cancels out of the final position: moving the plane back by some amount lengthens
    // distance by the same amount.
    float planeZ = maxZ + kPlaneOffset;
    ProjectionHits horizontal = ProjectionHits(maxRight + planeZ * tanH, minLeft - planeZ * tanH)
                                    .AddPadding(PaddingRight, PaddingLeft);
    ProjectionHits vertical = ProjectionHits(maxUp + planeZ * tanV, minDown - planeZ * tanV)
                                  .AddPadding(PaddingUp, PaddingDown);
    // The axis that needs more room decides. Take tanH = tanV = 1, no rotation or padding, and
    // targets at x = -2 and x = 2 with y = z = 0. The plane is at 3, the horizontal hits are 5 and
    // -5, the vertical ones 3 and -3, so distance is 5 and the camera stands at z = -2 with both
    // targets on the edges of the view. With PaddingRight = 2 the right hit is 7, distance is 6,
    // and the camera moves to x = 1, z = -3.
    float distance = std::max((vertical.Max - vertical.Min) / 2 / tanV,
                              (horizontal.Max - horizontal.Min) / 2 / tanH);
    engine::Vec3 local((horizontal.Min + horizontal.Max) / 2, (vertical.Min + vertical.Max) / 2,
                       planeZ - distance);
    return PositionAndRotation{rotation * local, rotation};
}

// Uses only the camera on this object and moves that camera's transform; _camera, objectToOrient
// and updateCameraTransform play no part.
void CameraMultiTarget::alignCameraImmediately() {
    engine::Camera* camera = getComponent<engine::Camera>();
    if (_targets.empty() || !camera) {
        return;
    }
    try {
        if (std::optional<PositionAndRotation> framing = frame(*camera, _targets)) {
            place(camera->transform(), framing->Position, framing->Rotation);
        }
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

void CameraMultiTarget::updateCamera() {
    if (_targets.empty() || !updateCameraTransform) {
        return;
    }
    engine::Camera* camera = getCamera();
    if (!camera) {
        // The flag is never reset, so the warning appears once per component and not on every
        // step.
        if (!warnedNoCamera_) {
            warnedNoCamera_ = true;
            engine::Log::warning(
                fmt::format("CameraMultiTarget '{}' finds no camera to frame with", name()));
        }
        return;
    }
    try {
        std::optional<PositionAndRotation> framing = frame(*camera, _targets);
        if (!framing) {
            return;
        }
        engine::Transform& moved = orientedTransform();
        float deltaTime = time().deltaTime();
        // No velocity is carried from one step to the next; each step depends on the object's
        // present position, the framing and the elapsed time.
        engine::Vec3 velocity(0);
        engine::Vec3 position =
            engine::math::smoothDamp(moved.position(), framing->Position, velocity, MoveSmoothTime,
                                     deltaTime, maxPositionDampSpeed);
        engine::Vec3 from = engine::math::toEuler(moved.rotation());
        engine::Vec3 to = engine::math::toEuler(framing->Rotation);
        engine::Vec3 angles;
        // Each Euler axis is eased separately, so maxRotationDampSpeed limits each axis and not
        // the combined turn. A MoveSmoothTime of 0.19 gives a rotation time of 0.2375 seconds.
        for (int axis = 0; axis < 3; ++axis) {
            float angularVelocity = 0;
            angles[axis] = engine::math::smoothDampAngle(from[axis], to[axis], angularVelocity,
                                                         kRotationSmoothFactor * MoveSmoothTime,
                                                         deltaTime, maxRotationDampSpeed);
        }
        place(moved, position, engine::math::fromEuler(angles));
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

void CameraMultiTarget::onEditorChange() {
    engine::Camera* camera = getCamera();
    if (!updateCameraInEditor || !camera) {
        return;
    }
    try {
        std::optional<PositionAndRotation> framing = frame(*camera, _targets);
        // The comparison is with the last framing applied here and not with the camera's present
        // pose, so a camera moved by hand stays put until the framing itself changes.
        if (framing && *framing != editorUpdatePositionAndRotation) {
            editorUpdatePositionAndRotation = *framing;
            place(orientedTransform(), framing->Position, framing->Rotation);
        }
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

void CameraMultiTarget::place(engine::Transform& target, engine::Vec3 position,
                              engine::Quat rotation) {
    // frame checks the targets' positions but not the angles, paddings or field of view. A field
    // of view of 0, for example, gives no finite distance and is stopped here. Each caller is
    // inside a try block that passes the exception to fail.
    if (!engine::math::isFinite(position) || !engine::math::isFinite(rotation)) {
        throw std::runtime_error("the framing is not a finite position and rotation");
    }
    target.setPositionAndRotation(position, rotation);
}

void CameraMultiTarget::fail(const char* what) {
    engine::Log::error(std::string("Error updating CameraMultiTarget ") + what);
    // Without this the same bad target would fail and be logged again on every step.
    _targets.clear();
}

void CameraMultiTarget::describe(engine::TypeBuilder<CameraMultiTarget>& type) {
    using C = CameraMultiTarget;
    type.field("Pitch", &C::Pitch)
        .field("Yaw", &C::Yaw)
        .field("Roll", &C::Roll)
        .field("PaddingLeft", &C::PaddingLeft)
        .field("PaddingRight", &C::PaddingRight)
        .field("PaddingUp", &C::PaddingUp)
        .field("PaddingDown", &C::PaddingDown)
        .field("MoveSmoothTime", &C::MoveSmoothTime)
        .field("_camera", &C::_camera)
        .field("_targets", &C::_targets)
        .field("_debugProjection", &C::_debugProjection)
        .field("updateType", &C::updateType)
        .field("objectToOrient", &C::objectToOrient)
        .field("updateCameraTransform", &C::updateCameraTransform)
        .field("maxPositionDampSpeed", &C::maxPositionDampSpeed)
        .field("maxRotationDampSpeed", &C::maxRotationDampSpeed)
        .field("updateCameraInEditor", &C::updateCameraInEditor);
    type.method("ClearTargets", &C::ClearTargets)
        .method("alignCameraImmediately", &C::alignCameraImmediately)
        .method("updateCamera", &C::updateCamera);
}

}  // namespace posegame
