#pragma once
// Kit component: invokes `listenres` for the contacts of its object's colliders that begin
// (`triggerOnEnter`), end (`triggerOnExit`) or continue each physics step (`triggerOnStay`),
// collisions and trigger volumes alike, with any collider or only `optionalTargetCollider`.
// Contacts that arrive while the component is disabled neither fire nor count. Physics step.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEventOnCollision : public engine::Component {
public:
    engine::Event<> listenres;
    bool fireOnlyOnce = false;
    /// Firings so far (1 at most with `fireOnlyOnce`).
    int fireCount = 0;
    bool triggerOnEnter = true;
    bool triggerOnExit = false;
    bool triggerOnStay = false;
    /// The only collider whose contacts count; any when empty.
    engine::Ref<engine::Collider> optionalTargetCollider;

    void setTriggerOnEnter(bool value) { triggerOnEnter = value; }
    void setTriggerOnExit(bool value) { triggerOnExit = value; }
    void setTriggerOnStay(bool value) { triggerOnStay = value; }

    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override { contact(triggerOnEnter, &other); }
    void onTriggerStay(engine::Collider& other) override { contact(triggerOnStay, &other); }
    void onTriggerExit(engine::Collider& other) override { contact(triggerOnExit, &other); }

    static void describe(engine::TypeBuilder<TriggerEventOnCollision>& type);

private:
    /// One contact with `other`, of a kind whose flag is `wanted`.
    void contact(bool wanted, const engine::Collider* other);
};

}  // namespace posegame
