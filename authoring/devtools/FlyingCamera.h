#pragma once
// Developer free-flying camera: the mouse turns it (pitch clamped to ±90°), the "Vertical" and
// "Horizontal" axes move it along its forward and right, Space and Left Shift up and down.
// Speeds are per second. Main thread, each frame (update).

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class FlyingCamera : public engine::Behaviour {
public:
    float movementSpeed = 1;
    float lookSpeed = 1;
    float pitch = 0;
    float yaw = 0;

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<FlyingCamera>& type) {
        type.field("movementSpeed", &FlyingCamera::movementSpeed)
            .field("lookSpeed", &FlyingCamera::lookSpeed)
            .field("pitch", &FlyingCamera::pitch)
            .field("yaw", &FlyingCamera::yaw);
    }
};

}  // namespace posegame
