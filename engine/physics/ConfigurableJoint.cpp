#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/PhysicsChecks.h"

namespace engine {

void ConfigurableJoint::setSecondaryAxis(Vec3 axis) {
    if (detail::acceptFinite(*this, "secondaryAxis", axis)) {
        secondaryAxis_ = axis;
        frameChanged();
    }
}

void ConfigurableJoint::setMotion(int axis, ConfigurableJointMotion motion) {
    motion_[axis] = motion;
    settingsChanged();
}

void ConfigurableJoint::setLinearLimit(float distance) {
    if (detail::acceptFinite(*this, "linearLimit", distance)) {
        linearLimit_ = distance;
        settingsChanged();
    }
}

void ConfigurableJoint::setLowAngularXLimit(float degrees) {
    if (detail::acceptFinite(*this, "lowAngularXLimit", degrees)) {
        lowAngularXLimit_ = degrees;
        settingsChanged();
    }
}

void ConfigurableJoint::setHighAngularXLimit(float degrees) {
    if (detail::acceptFinite(*this, "highAngularXLimit", degrees)) {
        highAngularXLimit_ = degrees;
        settingsChanged();
    }
}

void ConfigurableJoint::setAngularYLimit(float degrees) {
    if (detail::acceptFinite(*this, "angularYLimit", degrees)) {
        angularYLimit_ = degrees;
        settingsChanged();
    }
}

void ConfigurableJoint::setAngularZLimit(float degrees) {
    if (detail::acceptFinite(*this, "angularZLimit", degrees)) {
        angularZLimit_ = degrees;
        settingsChanged();
    }
}

}  // namespace engine
