/*
 * Funnels collision and trigger callbacks into contact(), each with the flag of its own kind. That
 * method applies the filters in turn and touches the fire count only for a contact that passed
 * them all.
 */
#include "authoring/triggers/TriggerEventOnCollision.h"

#include "authoring/triggers/FireCount.h"
#include "engine/physics/Collision.h"

namespace posegame {

void TriggerEventOnCollision::onCollisionEnter(const engine::Collision& collision) {
    contact(triggerOnEnter, collision.collider.get());
}

void TriggerEventOnCollision::onCollisionStay(const engine::Collision& collision) {
    contact(triggerOnStay, collision.collider.get());
}

void TriggerEventOnCollision::onCollisionExit(const engine::Collision& collision) {
    contact(triggerOnExit, collision.collider.get());
}

void TriggerEventOnCollision::contact(bool wanted, const engine::Collider* other) {
    if (!wanted || !enabled()) {
        return;
    }
    // Colliders are compared by identity, so another collider on the same object as the target
    // does not match. An empty reference skips the test.
    if (optionalTargetCollider && optionalTargetCollider.get() != other) {
        return;
    }
    // Comes last because countUp changes `fireCount` when it passes: a contact filtered out above
    // must not use up the single firing. With `fireOnlyOnce` the first contact takes the count
    // from 0 to 1 and later ones are refused; without it three contacts give 1, 2, 3.
    if (FireCount::countUp(fireCount, fireOnlyOnce)) {
        listenres.invoke();
    }
}

void TriggerEventOnCollision::describe(engine::TypeBuilder<TriggerEventOnCollision>& type) {
    using T = TriggerEventOnCollision;
    type.field("listenres", &T::listenres)
        .field("fireOnlyOnce", &T::fireOnlyOnce)
        .field("fireCount", &T::fireCount)
        .field("triggerOnEnter", &T::triggerOnEnter)
        .field("triggerOnExit", &T::triggerOnExit)
        .field("triggerOnStay", &T::triggerOnStay)
        .field("optionalTargetCollider", &T::optionalTargetCollider);
    type.method("setTriggerOnEnter", &T::setTriggerOnEnter)
        .method("setTriggerOnExit", &T::setTriggerOnExit)
        .method("setTriggerOnStay", &T::setTriggerOnStay);
}

}  // namespace posegame
