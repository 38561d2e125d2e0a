/*
 * Stores the motor's speed without its sign at start, then picks the sign from the local z lean on
 * each physics step.
 */
#include "authoring/physics/BalanceHingeJoint.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace posegame {

void BalanceHingeJoint::start() {
    joint = getComponent<engine::HingeJoint>();
    if (const engine::HingeJoint* hinge = joint.get()) {
        targetVelocityMagnitude = std::abs(hinge->motor().targetVelocity);
    }
}

void BalanceHingeJoint::fixedUpdate() {
    engine::HingeJoint* hinge = joint.get();
    if (!hinge || transform().rotation() == engine::math::kIdentity) {
        return;
    }
    // A local z angle of -10 gives a lean of 10 and a positive velocity; a lean of exactly 0 takes
    // the negative branch.
    float lean = engine::math::wrapAngle(-engine::math::toEuler(transform().localRotation()).z);
    // Changed in a copy and written back whole, which keeps the motor's other settings.
    engine::JointMotor motor = hinge->motor();
    motor.targetVelocity = lean > 0 ? targetVelocityMagnitude : -targetVelocityMagnitude;
    hinge->setMotor(motor);
}

}  // namespace posegame
