/*
 * Converts the Euler angles once per enabling and rewrites the world rotation in each late update,
 * so a changed `rotation` shows only after the next enabling.
 */
#include "authoring/motion/MaintainRotation.h"

#include "engine/core/Transform.h"

namespace posegame {

void MaintainRotation::onEnable() {
    rotationQuaternion = engine::math::fromEuler(rotation);
}

void MaintainRotation::lateUpdate() {
    transform().setRotation(rotationQuaternion);
}

void MaintainRotation::describe(engine::TypeBuilder<MaintainRotation>& type) {
    type.field("rotation", &MaintainRotation::rotation)
        .field("rotationQuaternion", &MaintainRotation::rotationQuaternion);
}

}  // namespace posegame
