/*
 * Keeps its own pitch and yaw, seeded from the transform at start, and each frame writes them back
 * before moving.
 */
#include "authoring/devtools/FlyingCamera.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace posegame {

void FlyingCamera::start() {
    engine::Vec3 euler = transform().eulerAngles();
    // Maps 0..360 to -180..180: 350 becomes -10. Without it the clamp in update would throw such a
    // camera to 90.
    pitch = euler.x > 180 ? euler.x - 360 : euler.x;
    yaw = euler.y;
}

void FlyingCamera::update() {
    const engine::Input& input = world().service<engine::Input>();
    float delta = world().time().deltaTime();
    pitch = std::clamp(pitch - input.axis("Mouse Y") * lookSpeed * delta, -90.0f, 90.0f);
    yaw += input.axis("Mouse X") * lookSpeed * delta;
    engine::Transform& self = transform();
    self.setEulerAngles({pitch, yaw, 0});
    float step = movementSpeed * delta;
    // Forward and right are read after the new rotation was set, so the step follows this frame's
    // heading.
    engine::Vec3 position = self.position() + self.forward() * (input.axis("Vertical") * step) +
                            self.right() * (input.axis("Horizontal") * step);
    if (input.key(engine::KeyCode::Space)) {
        position = position + self.up() * step;
    }
    if (input.key(engine::KeyCode::LeftShift)) {
        position = position - self.up() * step;
    }
    self.setPosition(position);
}

}  // namespace posegame
