#pragma once
// Kit component: invokes `listeners` each time it is disabled, alone or with its object. Main
// thread.

#include "engine/core/Component.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEventOnDisable : public engine::Component {
public:
    engine::Event<> listeners;

    void onDisable() override { listeners.invoke(); }

    static void describe(engine::TypeBuilder<TriggerEventOnDisable>& type) {
        type.field("listeners", &TriggerEventOnDisable::listeners);
    }
};

}  // namespace posegame
