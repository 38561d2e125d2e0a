/*
 * Registers a joint with the physics scene while its component is enabled and passes changes made
 * through the setters on to it. PhysicsScene::addJoint sets proxy_ and removeJoint clears it, so a
 * non-null proxy_ means "registered", and both onDisable and the destructor can test it without
 * removing the joint twice. Setters store the value and at most queue the proxy; the Bullet
 * constraint is rebuilt later, in the scene's flush.
 */
#include "engine/physics/Joint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsChecks.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Joint::describe(TypeBuilder<Joint>& type) {
    type.field("connectedBody", &Joint::connectedBody_)
        .field("anchor", &Joint::anchor_)
        .field("axis", &Joint::axis_)
        .field("connectedAnchor", &Joint::connectedAnchor_)
        .field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor_);
}

Joint::~Joint() {
    if (proxy_) {
        physics_->scene().removeJoint(*this);
    }
}

void Joint::onEnable() {
    physics_ = &world().service<PhysicsWorld>();
    physics_->scene().addJoint(*this);
}

void Joint::onDisable() {
    if (proxy_) {
        physics_->scene().removeJoint(*this);
    }
}

void Joint::settingsChanged() {
    if (proxy_) {
        physics_->scene().jointChanged(*proxy_, false);
    }
}

void Joint::frameChanged() {
    if (proxy_) {
        physics_->scene().jointChanged(*proxy_, true);
    }
}

Rigidbody* Joint::connectedBody() const {
    return connectedBody_.get();
}

void Joint::setConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    frameChanged();
}

void Joint::setAnchor(Vec3 anchor) {
    if (detail::acceptFinite(*this, "anchor", anchor)) {
        anchor_ = anchor;
        frameChanged();
    }
}

void Joint::setAxis(Vec3 axis) {
    if (detail::acceptFinite(*this, "axis", axis)) {
        axis_ = axis;
        frameChanged();
    }
}

void Joint::setConnectedAnchor(Vec3 anchor) {
    if (detail::acceptFinite(*this, "connectedAnchor", anchor)) {
        connectedAnchor_ = anchor;
        // Moving this anchor keeps the joint's rest orientation. With autoConfigureConnectedAnchor
        // on, the value lasts only until the frame is next taken, which overwrites it.
        settingsChanged();
    }
}

void Joint::setAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigureConnectedAnchor_ = automatic;
    frameChanged();
}

}  // namespace engine
