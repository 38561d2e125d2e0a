/*
 * Overwrites the body's velocity in each physics step, so changes made by forces or collisions do
 * not build up; an empty `rb` is skipped.
 */
#include "authoring/motion/MaintainConstantRigibodyVelocity.h"

namespace posegame {

void MaintainConstantRigibodyVelocity::fixedUpdate() {
    if (engine::Rigidbody* body = rb.get()) {
        body->setVelocity(velocity);
    }
}

void MaintainConstantRigibodyVelocity::describe(
    engine::TypeBuilder<MaintainConstantRigibodyVelocity>& type) {
    type.field("velocity", &MaintainConstantRigibodyVelocity::velocity)
        .field("rb", &MaintainConstantRigibodyVelocity::rb);
}

}  // namespace posegame
