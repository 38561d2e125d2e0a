/*
 * Stores the frame, motions and limits of the joint and reports each accepted edit to the Joint
 * base. The secondary axis is part of the frame and goes through frameChanged(); motions and
 * limits go through settingsChanged(). When acceptFinite() refuses a value, the old one stays and
 * nothing is reported.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/PhysicsChecks.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void ConfigurableJoint::describe(TypeBuilder<ConfigurableJoint>& type) {
    // Content refers to the fields by these strings, so they must stay stable even if a member is
    // renamed.
    type.field("secondaryAxis", &ConfigurableJoint::secondaryAxis_)
        .field("xMotion", &ConfigurableJoint::xMotion_)
        .field("yMotion", &ConfigurableJoint::yMotion_)
        .field("zMotion", &ConfigurableJoint::zMotion_)
        .field("angularXMotion", &ConfigurableJoint::angularXMotion_)
        .field("angularYMotion", &ConfigurableJoint::angularYMotion_)
        .field("angularZMotion", &ConfigurableJoint::angularZMotion_)
        .field("linearLimit", &ConfigurableJoint::linearLimit_)
        .field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit_)
        .field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit_)
        .field("angularYLimit", &ConfigurableJoint::angularYLimit_)
        .field("angularZLimit", &ConfigurableJoint::angularZLimit_);
}

void ConfigurableJoint::setSecondaryAxis(Vec3 axis) {
    if (detail::acceptFinite(*this, "secondaryAxis", axis)) {
        secondaryAxis_ = axis;
        frameChanged();
    }
}

// The six inline motion setters pass their own field as `slot`, so they share this one path of
// storing and reporting.
void ConfigurableJoint::setMotion(ConfigurableJointMotion& slot, ConfigurableJointMotion motion) {
    slot = motion;
    settingsChanged();
}

void ConfigurableJoint::setLinearLimit(float distance) {
    if (detail::acceptFinite(*this, "linearLimit", distance)) {
        linearLimit_ = distance;
        settingsChanged();
    }
}

// The low and high limits are set one at a time and not compared here: starting from 0 and 0,
// setting low to 10 first gives 10 and 0 until high follows.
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
