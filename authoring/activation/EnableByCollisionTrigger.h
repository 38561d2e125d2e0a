#pragma once
// Kit component: each time another collider enters a trigger volume of this object, whatever
// that collider is, it enables `component` (also while this component is disabled, since
// trigger callbacks reach disabled components). Called in the physics step.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class EnableByCollisionTrigger : public engine::Component {
public:
    engine::Ref<engine::Component> component;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::TypeBuilder<EnableByCollisionTrigger>& type) {
        type.field("component", &EnableByCollisionTrigger::component);
    }
};

}  // namespace posegame
