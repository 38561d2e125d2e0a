#pragma once
// Static placements of a World's main camera for a rectangle of a given size seen at the
// camera's pitch. Main thread; each does nothing but warn when the World has no main camera.

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace posegame {

class CameraUtils {
public:
    /// The distances at which a half-width `width` and a half-height `height` (world units)
    /// fill `camera`'s view: (horizontal, vertical).
    static engine::Vec2 calculateLimits(const engine::Camera& camera, float width, float height);
    /// The position from which the main camera, at its pitch, sees a width × height rectangle
    /// centred at the origin; zero without a main camera.
    static engine::Vec3 getCameraPositionForBounds(engine::World& world, float width, float height);
    /// Moves the main camera to getCameraPositionForBounds.
    static void cameraToPlaneParallelToCameraPlane(engine::World& world, float width, float height);
    /// Moves the main camera in front of `bounds` (their x and y size) at its pitch.
    static void cameraToBounds(engine::World& world, const engine::Bounds& bounds);

private:
    /// The larger distance of calculateLimits for half the width and half the height.
    static float fitDistance(const engine::Camera& camera, float width, float height);
    static engine::Camera* mainCamera(engine::World& world);
};

}  // namespace posegame
