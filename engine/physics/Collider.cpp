/*
 * Ties a collider component to the physics scene of its world. onEnable() looks the scene up and
 * registers with it; from then on a non-null proxy_ tells the other methods that the collider is
 * in the simulation. physics_ is null until the first onEnable(), so the other methods use it only
 * behind a proxy_ test.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Collider::describe(TypeBuilder<Collider>& type) {
    type.field("isTrigger", &Collider::isTrigger_);
}

Collider::~Collider() {
    // Covers a collider that is destroyed while still registered.
    if (proxy_) {
        physics_->scene().removeCollider(*this);
    }
}

void Collider::onEnable() {
    physics_ = &world().service<PhysicsWorld>();
    physics_->scene().addCollider(*this);
}

void Collider::onDisable() {
    if (proxy_) {
        physics_->scene().removeCollider(*this);
    }
}

void Collider::shapeChanged() {
    if (proxy_) {
        physics_->scene().colliderChanged(*proxy_);
    }
}

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ != trigger) {
        isTrigger_ = trigger;
        shapeChanged();
    }
}

Bounds Collider::bounds() const {
    if (!proxy_) {
        return Bounds(transform().position(), Vec3(0));
    }
    physics_->scene().prepareQuery();
    // Tested again because prepareQuery() applies pending changes, after which the proxy or its
    // shape may be missing.
    if (!proxy_ || !proxy_->shape) {
        return Bounds(transform().position(), Vec3(0));
    }
    btVector3 low;
    btVector3 high;
    proxy_->shape->getAabb(physics_->scene().shapePose(*proxy_), low, high);
    return Bounds::fromMinMax(detail::toVec(low), detail::toVec(high));
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!proxy_) {
        return nullptr;
    }
    physics_->scene().prepareQuery();
    return proxy_ && proxy_->body ? proxy_->body->rigidbody : nullptr;
}

}  // namespace engine
