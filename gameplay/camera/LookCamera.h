#pragma once
// Developer free-look camera: while the right mouse button is held, the mouse turns the
// object (yaw and a clamped pitch); the key U lifts it to (0, 3500, 0). Reads the World's
// Input each frame (update phase). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class LookCamera : public engine::Behaviour {
public:
    // Movement speeds; kept for the content, no motion uses them.
    float speedNormal = 10;
    float speedFast = 50;
    /// Degrees per unit of the "Mouse X" and "Mouse Y" axes.
    float mouseSensitivityX = 5;
    float mouseSensitivityY = 5;
    /// Pitch in degrees (positive looks up), within -89.5..89.5.
    float rotY = 0;

    /// Freezes the rotation of the object's rigid body, when it has one.
    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<LookCamera>& type);

private:
    float yaw_ = 0;
};

}  // namespace posegame
