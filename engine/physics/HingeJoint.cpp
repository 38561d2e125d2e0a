/*
 * Stores the motor and limit settings of a hinge. Accepted limits, and switching them on or off,
 * are reported through settingsChanged(), while motor values are only stored, to be picked up at
 * the next step.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/PhysicsChecks.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void HingeJoint::describe(TypeBuilder<HingeJoint>& type) {
    type.field("useMotor", &HingeJoint::useMotor_)
        .field("motorTargetVelocity", &HingeJoint::motorTargetVelocity_)
        .field("motorForce", &HingeJoint::motorForce_)
        .field("motorFreeSpin", &HingeJoint::motorFreeSpin_)
        .field("useLimits", &HingeJoint::useLimits_)
        .field("limitsMin", &HingeJoint::limitsMin_)
        .field("limitsMax", &HingeJoint::limitsMax_);
}

// The motor is applied before every step; it needs no rebuild.
void HingeJoint::setUseMotor(bool use) {
    useMotor_ = use;
}

// Both numbers are checked before anything is written, so a refused motor leaves all three fields
// as they were. The force is not looked at once the velocity has been refused.
void HingeJoint::setMotor(const JointMotor& motor) {
    if (detail::acceptFinite(*this, "motor.targetVelocity", motor.targetVelocity) &&
        detail::acceptFinite(*this, "motor.force", motor.force)) {
        motorTargetVelocity_ = motor.targetVelocity;
        motorForce_ = motor.force;
        motorFreeSpin_ = motor.freeSpin;
    }
}

void HingeJoint::setUseLimits(bool use) {
    useLimits_ = use;
    settingsChanged();
}

// The two ends change together or not at all: a min of -30 with a NaN max keeps the former pair.
void HingeJoint::setLimits(const JointLimits& limits) {
    if (detail::acceptFinite(*this, "limits.min", limits.min) &&
        detail::acceptFinite(*this, "limits.max", limits.max)) {
        limitsMin_ = limits.min;
        limitsMax_ = limits.max;
        settingsChanged();
    }
}

}  // namespace engine
