/*
 * Forwards a component's settings, velocities, poses and forces to a Bullet body held by the
 * physics scene. Enabling the component registers it there; disabling or destroying it takes it
 * out again while a proxy exists. Settings live in the component's own fields and are also pushed
 * to Bullet once a body exists. Calls that read or drive the simulation go through liveProxy(),
 * which flushes the scene's pending changes first. Without a live body, poses come from and go to
 * the transform, velocities use the stored fields, and forces do nothing.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsChecks.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

using detail::toBt;
using detail::toVec;

// The fields are bound to the members themselves, so values from content bypass the setters;
// awake() checks the mass again for that reason.
void Rigidbody::describe(TypeBuilder<Rigidbody>& type) {
    type.field("mass", &Rigidbody::mass_)
        .field("drag", &Rigidbody::drag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("isKinematic", &Rigidbody::isKinematic_)
        .field("freezePositionX", &Rigidbody::freezePositionX_)
        .field("freezePositionY", &Rigidbody::freezePositionY_)
        .field("freezePositionZ", &Rigidbody::freezePositionZ_)
        .field("freezeRotationX", &Rigidbody::freezeRotationX_)
        .field("freezeRotationY", &Rigidbody::freezeRotationY_)
        .field("freezeRotationZ", &Rigidbody::freezeRotationZ_);
    type.method("setIsKinematic", &Rigidbody::setIsKinematic);
}

Rigidbody::~Rigidbody() {
    // Without a proxy there is nothing to remove, and physics_ may still be null if the component
    // was never enabled.
    if (proxy_) {
        physics_->scene().removeBody(*this);
    }
}

void Rigidbody::awake() {
    // The negated comparison is also true for NaN; infinity passes it and is caught by isfinite.
    // The bad value is already in the field here, so it is replaced, whereas setMass() can keep
    // the old one.
    if (!(mass_ > 0) || !std::isfinite(mass_)) {
        detail::refuse(*this, "mass", "positive and finite");
        mass_ = kDefaultMass;
    }
}

void Rigidbody::onEnable() {
    physics_ = &world().service<PhysicsWorld>();
    physics_->scene().addBody(*this);
}

void Rigidbody::onDisable() {
    if (proxy_) {
        physics_->scene().removeBody(*this);
    }
}

detail::BodyProxy* Rigidbody::liveProxy() const {
    if (!proxy_) {
        return nullptr;
    }
    // The flush may change the proxy, so both pointers are tested after it and the first check is
    // not relied on.
    physics_->scene().flush();
    return proxy_ && proxy_->body ? proxy_ : nullptr;
}

// Does not flush. Before a Bullet body exists the new value simply stays in its field.
void Rigidbody::propertiesChanged() {
    if (proxy_ && proxy_->body) {
        physics_->scene().applySettings(*proxy_);
    }
}

void Rigidbody::setMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) {
        detail::refuse(*this, "mass", "positive and finite");
        return;
    }
    // Stored first, so mass() gives the new value even while the body is not simulated.
    mass_ = mass;
    if (proxy_ && proxy_->body) {
        physics_->scene().setMass(*proxy_, mass);
    }
}

void Rigidbody::setDrag(float drag) {
    if (detail::acceptFinite(*this, "drag", drag)) {
        drag_ = drag;
        propertiesChanged();
    }
}

void Rigidbody::setAngularDrag(float drag) {
    if (detail::acceptFinite(*this, "angularDrag", drag)) {
        angularDrag_ = drag;
        propertiesChanged();
    }
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    propertiesChanged();
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) {
        return;
    }
    isKinematic_ = kinematic;
    // Needs only the proxy, not a Bullet body as propertiesChanged() does, so the switch is
    // reported even before that body exists.
    if (proxy_) {
        physics_->scene().bodyChanged(*proxy_);
    }
}

RigidbodyConstraints Rigidbody::constraints() const {
    auto flag = [](bool set, RigidbodyConstraints value) {
        return set ? value : RigidbodyConstraints::None;
    };
    using C = RigidbodyConstraints;
    // One bit per frozen axis: position X and rotation Z give 2 | 64 = 66.
    return flag(freezePositionX_, C::FreezePositionX) | flag(freezePositionY_, C::FreezePositionY) |
           flag(freezePositionZ_, C::FreezePositionZ) | flag(freezeRotationX_, C::FreezeRotationX) |
           flag(freezeRotationY_, C::FreezeRotationY) | flag(freezeRotationZ_, C::FreezeRotationZ);
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    using C = RigidbodyConstraints;
    // Every flag is overwritten, so axes absent from the argument are released. FreezePosition is
    // 14 = 2 + 4 + 8 and sets the three position flags; 14 & 16 is 0, so rotation X is cleared.
    freezePositionX_ = hasConstraint(constraints, C::FreezePositionX);
    freezePositionY_ = hasConstraint(constraints, C::FreezePositionY);
    freezePositionZ_ = hasConstraint(constraints, C::FreezePositionZ);
    freezeRotationX_ = hasConstraint(constraints, C::FreezeRotationX);
    freezeRotationY_ = hasConstraint(constraints, C::FreezeRotationY);
    freezeRotationZ_ = hasConstraint(constraints, C::FreezeRotationZ);
    propertiesChanged();
}

Vec3 Rigidbody::velocity() const {
    detail::BodyProxy* proxy = liveProxy();
    return proxy ? toVec(proxy->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(Vec3 velocity) {
    if (!detail::acceptFinite(*this, "velocity", velocity)) {
        return;
    }
    // Kept even when the body is kinematic or not simulated, in which case nothing is passed on to
    // Bullet.
    velocity_ = velocity;
    if (detail::BodyProxy* proxy = liveProxy(); proxy && !isKinematic_) {
        // A product per axis: with a linear factor of (1, 0, 1), a velocity of (3, 4, 5) becomes
        // (3, 0, 5). Bullet's setter does not apply the factor itself.
        proxy->body->setLinearVelocity(toBt(velocity) * proxy->body->getLinearFactor());
        // A zero velocity does not wake the body, so stopping a sleeping one leaves it asleep.
        if (velocity != Vec3(0)) {
            proxy->body->activate();
        }
    }
}

Vec3 Rigidbody::angularVelocity() const {
    detail::BodyProxy* proxy = liveProxy();
    return proxy ? toVec(proxy->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 velocity) {
    if (!detail::acceptFinite(*this, "angularVelocity", velocity)) {
        return;
    }
    angularVelocity_ = velocity;
    if (detail::BodyProxy* proxy = liveProxy(); proxy && !isKinematic_) {
        proxy->body->setAngularVelocity(toBt(velocity) * proxy->body->getAngularFactor());
        if (velocity != Vec3(0)) {
            proxy->body->activate();
        }
    }
}

Vec3 Rigidbody::position() const {
    detail::BodyProxy* proxy = liveProxy();
    // Right after setPosition() this already gives the new place, while the transform still has
    // the old one.
    return proxy ? proxy->objectPosition() : transform().position();
}

Quat Rigidbody::rotation() const {
    detail::BodyProxy* proxy = liveProxy();
    return proxy ? proxy->objectRotation() : transform().rotation();
}

void Rigidbody::setPosition(Vec3 position) {
    if (!detail::acceptFinite(*this, "position", position)) {
        return;
    }
    detail::BodyProxy* proxy = liveProxy();
    if (!proxy) {
        transform().setPosition(position);
        return;
    }
    // The rotation is taken from the body, not the transform, which may lag behind it; two calls
    // in a row to setPosition() and setRotation() therefore both hold.
    physics_->scene().teleport(*proxy, proxy->bodyPose(position, proxy->objectRotation()));
    // The transform was not touched here, so this marks the body's pose as the newer of the two.
    proxy->bodyLeads = true;
}

void Rigidbody::setRotation(Quat rotation) {
    if (!detail::acceptFinite(*this, "rotation", rotation)) {
        return;
    }
    // Input of any ordinary length is accepted: w = 2 with x, y and z at 0 becomes the identity,
    // and so does an all-zero quaternion, by GLM's rule.
    rotation = glm::normalize(rotation);
    detail::BodyProxy* proxy = liveProxy();
    if (!proxy) {
        transform().setRotation(rotation);
        return;
    }
    physics_->scene().teleport(*proxy, proxy->bodyPose(proxy->objectPosition(), rotation));
    proxy->bodyLeads = true;
}

void Rigidbody::movePosition(Vec3 position) {
    if (!detail::acceptFinite(*this, "movePosition", position)) {
        return;
    }
    detail::BodyProxy* proxy = liveProxy();
    if (!proxy) {
        transform().setPosition(position);
        return;
    }
    // Only a target is recorded, so the last call before a step wins. Position and rotation have
    // separate flags, and one can be moved without the other.
    proxy->pendingPosition = position;
    proxy->hasPendingPosition = true;
}

void Rigidbody::moveRotation(Quat rotation) {
    if (!detail::acceptFinite(*this, "moveRotation", rotation)) {
        return;
    }
    rotation = glm::normalize(rotation);
    detail::BodyProxy* proxy = liveProxy();
    if (!proxy) {
        transform().setRotation(rotation);
        return;
    }
    proxy->pendingRotation = rotation;
    proxy->hasPendingRotation = true;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    detail::BodyProxy* proxy = liveProxy();
    // The value is checked last: on a kinematic or unsimulated body the call ends before the check
    // runs.
    if (!proxy || isKinematic_ || !detail::acceptFinite(*this, "force", force)) {
        return;
    }
    btRigidBody& body = *proxy->body;
    btVector3 value = toBt(force);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(value);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass, so multiplying by it first cancels it: an acceleration
            // of 3 on mass 4 goes in as force 12, and 12 / 4 = 3. Forces add up until the step,
            // while impulses change the velocity at once.
            body.applyCentralForce(value * body.getMass());
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(value);
            break;
        case ForceMode::VelocityChange:
            body.applyCentralImpulse(value * body.getMass());
            break;
    }
    // Needed because a sleeping body would not respond to the force. Unlike in setVelocity(), a
    // zero value wakes it too.
    body.activate();
}

void Rigidbody::addRelativeForce(Vec3 force, ForceMode mode) {
    // The force is turned to world axes once, with the body's present rotation; it does not follow
    // the body if that turns later.
    addForce(rotation() * force, mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    detail::BodyProxy* proxy = liveProxy();
    if (!proxy || isKinematic_ || !detail::acceptFinite(*this, "force", force) ||
        !detail::acceptFinite(*this, "position", position)) {
        return;
    }
    btRigidBody& body = *proxy->body;
    btVector3 value = toBt(force);
    // Bullet wants the point relative to the centre of mass, in world axes. With the centre at (1,
    // 0, 0) and the point at (1, 2, 0) the arm is (0, 2, 0), and a force of (3, 0, 0) gives a
    // torque of (0, 0, -6).
    btVector3 arm = toBt(position) - body.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(value, arm);
            break;
        case ForceMode::Acceleration:
            body.applyForce(value * body.getMass(), arm);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(value, arm);
            break;
        case ForceMode::VelocityChange:
            body.applyImpulse(value * body.getMass(), arm);
            break;
    }
    body.activate();
}

// Force and Impulse go through the body's inertia. The other two modes write the angular velocity
// directly, so mass and shape do not matter, and they must apply the angular factor themselves.
// With a step of 0.02, an Acceleration of 10 adds 0.2 radians per second, at once.
void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    detail::BodyProxy* proxy = liveProxy();
    if (!proxy || isKinematic_ || !detail::acceptFinite(*this, "torque", torque)) {
        return;
    }
    btRigidBody& body = *proxy->body;
    btVector3 value = toBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(value);
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(value);
            break;
        case ForceMode::Acceleration:
            // Over one step, like a force; the angular velocity changes by torque × step.
            body.setAngularVelocity(body.getAngularVelocity() + value * body.getAngularFactor() *
                                                                    physics_->scene().stepLength());
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + value * body.getAngularFactor());
            break;
    }
    body.activate();
}

void Rigidbody::sleep() {
    if (detail::BodyProxy* proxy = liveProxy(); proxy && !isKinematic_) {
        // The velocities are cleared before the state is set, so the body does not resume its old
        // motion when something wakes it.
        proxy->body->setLinearVelocity(btVector3(0, 0, 0));
        proxy->body->setAngularVelocity(btVector3(0, 0, 0));
        proxy->body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::wakeUp() {
    if (detail::BodyProxy* proxy = liveProxy()) {
        // The argument forces the wake-up: without it Bullet skips kinematic bodies.
        proxy->body->activate(true);
    }
}

bool Rigidbody::isSleeping() const {
    detail::BodyProxy* proxy = liveProxy();
    return proxy && proxy->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
