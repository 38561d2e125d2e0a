/*
 * Projects screen touches onto a plane and passes them on as world-space toggles and moves.
 * InputManager signals reach handleTouchDown and handleTouchMoved, which both use
 * getTouchPositionOnPlane; moves then go through forceMove. At a per-second limit of 0 or less
 * forceMove emits at once, otherwise it only records lastTouchPosition as a target that
 * moveSmoothed approaches from update. Subscribing needs the InputManager that start looks up, so
 * onEnable waits for started.
 */
#include "gameplay/guidepoints/TouchPlane.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace posegame {

namespace {

/// A ray whose direction is this close to lying in the plane misses it.
constexpr float kParallelTolerance = 1e-6f;
/// How far the smoothed debug marker stays towards where it was, each frame.
constexpr float kMarkerSmoothing = 0.6f;

}  // namespace

void TouchPlane::awake() {
    cameraMultiTarget = CameraMultiTarget::onMainCamera(world());
}

void TouchPlane::start() {
    level = TransformUtils::findParent<Level>(&transform(), false);
    inputManager = level ? level->inputManager : engine::Ref<InputManager>();
    started = true;
    if (!inputManager) {
        engine::Log::warning(fmt::format(
            "TouchPlane '{}' has no level with an InputManager above it; it reads no touches",
            name()));
    }
    subscribe();
}

void TouchPlane::onEnable() {
    // An enable that comes before start has no InputManager to connect to yet; start subscribes
    // itself once it has looked one up.
    if (started) {
        subscribe();
    }
}

void TouchPlane::onDisable() {
    unsubscribe();
}

void TouchPlane::subscribe() {
    InputManager* input = inputManager.get();
    // The connected test makes repeated calls harmless: a second subscription would handle each
    // touch twice.
    if (touchListenersEnabled || !input || toggleConnection_.connected()) {
        return;
    }
    toggleConnection_ = input->touchToggleListeners.connect(
        [this](bool down, engine::Vec2 screenPosition) { handleTouchDown(down, screenPosition); });
    moveConnection_ = input->touchMovementListeners.connect(
        [this](engine::Vec2 delta, engine::Vec2 screenPosition) {
            handleTouchMoved(delta, screenPosition);
        });
}

void TouchPlane::unsubscribe() {
    toggleConnection_.disconnect();
    moveConnection_.disconnect();
}

void TouchPlane::update() {
    if (maxMovementDistancePerSecond > 0) {
        moveSmoothed(time().deltaTime());
    }
    placeDebugMarker();
}

void TouchPlane::updateNormals() {
    CameraMultiTarget* framing = cameraMultiTarget.get();
    // The axes are a snapshot, so they do not follow a later camera change until this is called
    // again.
    if (!framing) {
        return;
    }
    engine::Quat rotation = framing->TargetPositionAndRotation().Rotation;
    movementForwardNormal = engine::math::forward(rotation);
    touchPlaneUp = engine::math::up(rotation);
    touchPlaneRight = engine::math::right(rotation);
}

std::optional<engine::Vec3> TouchPlane::getTouchPositionOnPlane(engine::Vec2 screenPosition) {
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) {
        return std::nullopt;
    }
    engine::Ray ray = camera->screenPointToRay(screenPosition);
    engine::Vec3 normal = transform().forward();
    engine::Vec3 origin = transform().position();
    float along = glm::dot(normal, ray.direction);
    if (std::abs(along) < kParallelTolerance) {
        return std::nullopt;
    }
    // For a plane through the origin with normal (0, 0, 1), a ray from (0, 0, -10) along (0.6, 0,
    // 0.8) has along 0.8 and distance 10 / 0.8 = 12.5, so it hits (7.5, 0, 0). With ignoreAxisX
    // set the result becomes (0, 0, 0).
    float distance = glm::dot(origin - ray.origin, normal) / along;
    // Written as a negated comparison so that NaN is rejected together with hits behind the ray's
    // origin.
    if (!(distance >= 0) || !std::isfinite(distance)) {
        return std::nullopt;
    }
    engine::Vec3 hit = ray.getPoint(distance);
    // Stored before the axes are locked, and only on a hit: after a miss it still holds the
    // previous raw point.
    lastRawTouchPosition = hit;
    if (ignoreAxisX) {
        hit.x = origin.x;
    }
    if (ignoreAxisY) {
        hit.y = origin.y;
    }
    if (ignoreAxisZ) {
        hit.z = origin.z;
    }
    return hit;
}

void TouchPlane::handleTouchDown(bool down, engine::Vec2 screenPosition) {
    if (down) {
        std::optional<engine::Vec3> hit = getTouchPositionOnPlane(screenPosition);
        missedTouch_ = !hit;
        if (missedTouch_) {
            return;
        }
        // Both positions start at the press, so the first delta is measured from there and
        // smoothing has no distance left over from an earlier touch.
        lastTouchPosition = *hit;
        lastSmoothedTouchPosition = *hit;
    } else if (std::exchange(missedTouch_, false)) {
        return;
    }
    touchToggleListeners.emit(lastTouchPosition, down, lastRawTouchPosition);
}

void TouchPlane::handleTouchMoved(engine::Vec2 delta, engine::Vec2 screenPosition) {
    if (ignoreTouches || missedTouch_) {
        return;
    }
    // A move that misses the plane is dropped without ending the touch, so the next hit is
    // measured from the last recorded point.
    if (std::optional<engine::Vec3> hit = getTouchPositionOnPlane(screenPosition)) {
        forceMove(*hit);
    }
}

void TouchPlane::forceMove(engine::Vec3 position) {
    if (maxMovementDistancePerSecond <= 0) {
        // Scaling comes before the cap, so the limit bounds the emitted delta. With scale 1 and
        // limit 1, a move from x = 0 to x = 4 emits position 4 with delta 1; the clipped 3 units
        // are not sent later, because lastTouchPosition becomes 4. A negative limit counts as 0,
        // and a zero length never reaches the division.
        engine::Vec3 delta = (position - lastTouchPosition) * movementScale;
        float length = glm::length(delta);
        float limit = std::max(0.0f, maxMovementDistancePerFrame);
        if (length > limit) {
            delta *= limit / length;
        }
        touchMovementListeners.emit(position, delta);
    }
    lastTouchPosition = position;
}

void TouchPlane::moveSmoothed(float deltaTime) {
    InputManager* input = inputManager.get();
    // At 6 units per second and a frame of 0.5 seconds the limit is 3, so a target 5 units away is
    // reached in steps of 3 and 2. Nothing is emitted while the InputManager reports no touch, so
    // a release leaves the remaining distance untravelled.
    float limit = maxMovementDistancePerSecond * deltaTime;
    if (!input || !input->touchDown || limit <= 0 ||
        lastSmoothedTouchPosition == lastTouchPosition) {
        return;
    }
    engine::Vec3 step = lastTouchPosition - lastSmoothedTouchPosition;
    float length = glm::length(step);
    if (length > limit) {
        step *= limit / length;
        lastSmoothedTouchPosition += step;
    } else {
        lastSmoothedTouchPosition = lastTouchPosition;  // lands exactly, no endless crumbs
    }
    // Scaling follows the limit here, so a movementScale above 1 can make the delta longer than
    // the limit, while the emitted position keeps to it.
    touchMovementListeners.emit(lastSmoothedTouchPosition, step * movementScale);
}

void TouchPlane::placeDebugMarker() {
    engine::Transform* marker = debugPositionVisalizationObject.get();
    if (!marker) {
        return;
    }
    // The marker keeps 60% of its old position each frame: from 0 towards a touch at 10 it goes to
    // 4, then 6.4.
    engine::Vec3 position = smoothMovementDebugVisualizationObject
                                ? glm::mix(lastTouchPosition, marker->position(), kMarkerSmoothing)
                                : lastTouchPosition;
    marker->setPosition(position);
}

void TouchPlane::describe(engine::TypeBuilder<TouchPlane>& type) {
    type.field("movementForwardNormal", &TouchPlane::movementForwardNormal)
        .field("touchPlaneUp", &TouchPlane::touchPlaneUp)
        .field("touchPlaneRight", &TouchPlane::touchPlaneRight)
        .field("cameraMultiTarget", &TouchPlane::cameraMultiTarget)
        .field("movementScale", &TouchPlane::movementScale)
        .field("level", &TouchPlane::level)
        .field("lastRawTouchPosition", &TouchPlane::lastRawTouchPosition)
        .field("lastTouchPosition", &TouchPlane::lastTouchPosition)
        .field("lastSmoothedTouchPosition", &TouchPlane::lastSmoothedTouchPosition)
        .field("inputManager", &TouchPlane::inputManager)
        .field("debugPositionVisalizationObject", &TouchPlane::debugPositionVisalizationObject)
        .field("smoothMovementDebugVisualizationObject",
               &TouchPlane::smoothMovementDebugVisualizationObject)
        .field("ignoreAxisX", &TouchPlane::ignoreAxisX)
        .field("ignoreAxisY", &TouchPlane::ignoreAxisY)
        .field("ignoreAxisZ", &TouchPlane::ignoreAxisZ)
        .field("maxMovementDistancePerSecond", &TouchPlane::maxMovementDistancePerSecond)
        .field("touchListenersEnabled", &TouchPlane::touchListenersEnabled)
        .field("started", &TouchPlane::started)
        .field("ignoreTouches", &TouchPlane::ignoreTouches)
        .field("maxMovementDistancePerFrame", &TouchPlane::maxMovementDistancePerFrame);
    // The listener signals, connections and missedTouch_ are not registered here.
    type.method("setIgnoreAxisX", &TouchPlane::setIgnoreAxisX)
        .method("setIgnoreAxisY", &TouchPlane::setIgnoreAxisY)
        .method("setIgnoreAxisZ", &TouchPlane::setIgnoreAxisZ)
        .method("setMovementScale", &TouchPlane::setMovementScale)
        .method("setIgnoreTouches", &TouchPlane::setIgnoreTouches)
        .method("updateNormals", &TouchPlane::updateNormals)
        .method("forceMove", &TouchPlane::forceMove);
}

}  // namespace posegame
