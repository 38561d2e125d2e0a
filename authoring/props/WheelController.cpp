/*
 * Scales each turn by the frame's delta time, so the speed does not depend on the frame rate:
 * direction (0, 0, 1) at speed 90 makes a quarter turn per second.
 */
#include "authoring/props/WheelController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace posegame {

void WheelController::describe(engine::TypeBuilder<WheelController>& type) {
    type.field("rotateDirection", &WheelController::rotateDirection)
        .field("rotateSpeed", &WheelController::rotateSpeed)
        .field("isRotating", &WheelController::isRotating);
}

void WheelController::update() {
    if (isRotating) {
        transform().rotate(rotateDirection * rotateSpeed * time().deltaTime());
    }
}

}  // namespace posegame
