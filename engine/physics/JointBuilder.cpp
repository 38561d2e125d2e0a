/*
 * Turns a joint component and its stored frames into a Bullet constraint, and feeds the hinge
 * motor before a step. jointAxes is used when the scene takes a joint's frame; buildConstraint
 * later combines that frame with the anchors and limits. driveHinge works on the finished
 * constraint, so it needs a hinge proxy whose constraint and body a are set.
 */
#include "engine/physics/JointBuilder.h"

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"

#include <algorithm>

namespace engine::detail {

namespace {

// The middle angle of Bullet's Euler decomposition becomes singular at 90 degrees, so the Y limit
// stays just short of it.
constexpr float kMaxSwingDegrees = 89;

// Builds axes with x kept exact and y as the part of hint perpendicular to it; x must have unit
// length. A zero hint, or one parallel to x, leaves no usable y, so a world axis not close to x is
// crossed with it instead.
Quat basis(Vec3 x, Vec3 hint) {
    Vec3 y = hint - x * glm::dot(x, hint);
    if (glm::length(y) < 1e-4f) {
        y = glm::cross(x, std::abs(x.x) < 0.9f ? math::kRight : math::kUp);
    }
    y = glm::normalize(y);
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

void limitHinge(btHingeConstraint& hinge, const HingeJoint& joint) {
    if (!joint.useLimits()) {
        return;
    }
    hinge.setLimit(joint.limits().min * math::kDegToRad, joint.limits().max * math::kDegToRad);
}

void limitAxis(btGeneric6DofSpring2Constraint& constraint, int axis, ConfigurableJointMotion motion,
               float low, float high) {
    if (motion == ConfigurableJointMotion::Locked) {
        constraint.setLimit(axis, 0, 0);
    } else if (motion == ConfigurableJointMotion::Free) {
        // Bullet treats a lower limit above the upper one as an unlimited axis.
        constraint.setLimit(axis, 1, -1);
    } else {
        constraint.setLimit(axis, low, high);
    }
}

void limitConfigurable(btGeneric6DofSpring2Constraint& constraint, const ConfigurableJoint& joint) {
    float linear = std::abs(joint.linearLimit());
    limitAxis(constraint, 0, joint.xMotion(), -linear, linear);
    limitAxis(constraint, 1, joint.yMotion(), -linear, linear);
    limitAxis(constraint, 2, joint.zMotion(), -linear, linear);
    float radians = math::kDegToRad;
    limitAxis(constraint, 3, joint.angularXMotion(), joint.lowAngularXLimit() * radians,
              joint.highAngularXLimit() * radians);
    // The sign of the limit is dropped and its size capped: -30 gives a range of -30 to 30
    // degrees, 120 gives -89 to 89.
    float swing = std::min(std::abs(joint.angularYLimit()), kMaxSwingDegrees) * radians;
    limitAxis(constraint, 4, joint.angularYMotion(), -swing, swing);
    float twist = std::abs(joint.angularZLimit()) * radians;
    limitAxis(constraint, 5, joint.angularZMotion(), -twist, twist);
}

}  // namespace

Quat jointAxes(const JointProxy& proxy) {
    Vec3 axis = math::normalizedOrZero(proxy.joint->axis());
    if (axis == Vec3(0)) {
        axis = math::kRight;
    }
    switch (proxy.kind) {
        case JointProxy::Kind::Hinge:
            // Turns the frame's Z onto the joint axis, whereas a configurable joint has its X
            // there.
            return math::fromToRotation(math::kForward, axis);
        case JointProxy::Kind::Configurable: {
            auto& joint = static_cast<const ConfigurableJoint&>(*proxy.joint);
            return basis(axis, math::normalizedOrZero(joint.secondaryAxis()));
        }
        case JointProxy::Kind::Fixed:
            break;
    }
    return math::kIdentity;
}

std::unique_ptr<btTypedConstraint> buildConstraint(const JointProxy& proxy, BodyProxy& a,
                                                   BodyProxy* b) {
    const Joint& joint = *proxy.joint;
    // Bullet places a body's origin at its centre of mass, so anchors are scaled to world units
    // and then shifted. An anchor at y = 1 with scale 2 and a centre of mass at y = 0.5 ends at y
    // = 1.5.
    btTransform frameA(toBt(proxy.frameInA), toBt(joint.anchor() * a.scale - a.centerOfMass));
    Vec3 pivotB =
        b ? joint.connectedAnchor() * b->scale - b->centerOfMass : joint.connectedAnchor();
    btTransform frameB(toBt(proxy.frameInB), toBt(pivotB));
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    switch (proxy.kind) {
        case JointProxy::Kind::Hinge: {
            auto hinge = std::make_unique<btHingeConstraint>(*a.body, bodyB, frameA, frameB);
            limitHinge(*hinge, static_cast<const HingeJoint&>(joint));
            return hinge;
        }
        case JointProxy::Kind::Configurable: {
            auto constraint =
                std::make_unique<btGeneric6DofSpring2Constraint>(*a.body, bodyB, frameA, frameB);
            limitConfigurable(*constraint, static_cast<const ConfigurableJoint&>(joint));
            return constraint;
        }
        case JointProxy::Kind::Fixed:
            break;
    }
    return std::make_unique<btFixedConstraint>(*a.body, bodyB, frameA, frameB);
}

void driveHinge(JointProxy& proxy, float dt) {
    auto& hinge = static_cast<btHingeConstraint&>(*proxy.constraint);
    const auto& joint = static_cast<const HingeJoint&>(*proxy.joint);
    if (!joint.useMotor()) {
        // motorWasOn makes the switch-off happen once, on the first step after useMotor is
        // cleared.
        if (proxy.motorWasOn) {
            hinge.enableMotor(false);
            proxy.motorWasOn = false;
        }
        return;
    }
    const JointMotor& motor = joint.motor();
    float target = motor.targetVelocity * math::kDegToRad;
    // The motor limit is an impulse per step: 10 N·m over 0.02 s allows 0.2. A negative force
    // counts as zero.
    float impulse = std::max(0.0f, motor.force) * dt;
    if (motor.freeSpin) {
        btVector3 axis = proxy.a->body->getWorldTransform().getBasis() *
                         hinge.getFrameOffsetA().getBasis().getColumn(2);
        btVector3 relative = proxy.a->body->getAngularVelocity();
        if (proxy.b) {
            relative -= proxy.b->body->getAngularVelocity();
        }
        float speed = relative.dot(axis);
        // At or past the target in its own direction, a zero impulse lets the hinge coast instead
        // of being slowed down to the target.
        if ((target >= 0 && speed >= target) || (target < 0 && speed <= target)) {
            impulse = 0;
        }
    }
    hinge.enableAngularMotor(true, target, impulse);
    // A sleeping body would not respond to the motor.
    proxy.a->body->activate();
    if (proxy.b) {
        proxy.b->body->activate();
    }
    proxy.motorWasOn = true;
}

}  // namespace engine::detail
