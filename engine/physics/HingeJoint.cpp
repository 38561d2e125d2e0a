#include "engine/physics/HingeJoint.h"

#include "engine/physics/PhysicsChecks.h"

namespace engine {

// The motor is applied before every step; it needs no rebuild.
void HingeJoint::setUseMotor(bool use) {
    useMotor_ = use;
}

void HingeJoint::setMotor(const JointMotor& motor) {
    if (detail::acceptFinite(*this, "motor.targetVelocity", motor.targetVelocity) &&
        detail::acceptFinite(*this, "motor.force", motor.force)) {
        motor_ = motor;
    }
}

void HingeJoint::setUseLimits(bool use) {
    useLimits_ = use;
    settingsChanged();
}

void HingeJoint::setLimits(const JointLimits& limits) {
    if (detail::acceptFinite(*this, "limits.min", limits.min) &&
        detail::acceptFinite(*this, "limits.max", limits.max)) {
        limits_ = limits;
        settingsChanged();
    }
}

}  // namespace engine
