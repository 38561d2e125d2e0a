/*
 * Works out how far back a perspective camera must stand for a rectangle to fit its view, then
 * turns that distance and the camera's pitch into a position. Both placements go through
 * fitDistance and change only the position, so the camera must already have its pitch, field of
 * view and aspect when they are called.
 */
#include "gameplay/camera/CameraUtils.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace posegame {

// fieldOfView() is the full vertical angle in degrees, hence the half and the conversion to
// radians. The horizontal half-extent at distance d is d * tanHalf * aspect, which is solved here
// for d.
engine::Vec2 CameraUtils::calculateLimits(const engine::Camera& camera, float width, float height) {
    float tanHalf = std::tan(camera.fieldOfView() * 0.5f * engine::math::kDegToRad);
    return {width / (tanHalf * camera.aspect()), height / tanHalf};
}

// The larger distance wins so that both sides fit. With a 90 degree view and aspect 2, an 8 × 6
// rectangle gives 4 / (1 * 2) = 2 and 3 / 1 = 3, so the result is 3.
float CameraUtils::fitDistance(const engine::Camera& camera, float width, float height) {
    engine::Vec2 limits = calculateLimits(camera, width / 2, height / 2);
    return std::max(limits.x, limits.y);
}

engine::Camera* CameraUtils::mainCamera(engine::World& world) {
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera) {
        engine::Log::warning("CameraUtils: there is no main camera to place");
    }
    return camera;
}

engine::Vec3 CameraUtils::getCameraPositionForBounds(engine::World& world, float width,
                                                     float height) {
    engine::Camera* camera = mainCamera(world);
    if (!camera) {
        return engine::Vec3(0);
    }
    float distance = fitDistance(*camera, width, height);
    float pitch = camera->transform().eulerAngles().x * engine::math::kDegToRad;
    // Up and back along a circle of radius `distance`, so that a positive pitch looks down at the
    // origin. Distance 3 at pitch 30 gives about (0, 1.5, -2.6).
    return {0, distance * std::sin(pitch), -distance * std::cos(pitch)};
}

void CameraUtils::cameraToPlaneParallelToCameraPlane(engine::World& world, float width,
                                                     float height) {
    if (engine::Camera* camera = mainCamera(world)) {
        camera->transform().setPosition(getCameraPositionForBounds(world, width, height));
    }
}

void CameraUtils::cameraToBounds(engine::World& world, const engine::Bounds& bounds) {
    engine::Camera* camera = mainCamera(world);
    if (!camera) {
        return;
    }
    engine::Vec3 size = bounds.size();
    float distance = fitDistance(*camera, size.x, size.y);
    float pitch = camera->transform().eulerAngles().x * engine::math::kDegToRad;
    // Here `distance` is measured along z, not along the line of sight, so the height needed to
    // aim at the centre is tan(pitch) * distance: about 1.73 for distance 3 at pitch 30.
    camera->transform().setPosition(
        {bounds.center.x, bounds.center.y + std::tan(pitch) * distance, -distance});
}

}  // namespace posegame
