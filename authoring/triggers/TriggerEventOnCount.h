#pragma once
// Kit component: counts the calls of `increment` and invokes `listeners` on the one that makes
// `currentCount` equal `count` (later ones do not fire again). Main thread.

#include "engine/core/Component.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEventOnCount : public engine::Component {
public:
    int count = 0;
    int currentCount = 0;
    engine::Event<> listeners;

    void increment() {
        ++currentCount;
        if (currentCount == count) {
            listeners.invoke();
        }
    }

    static void describe(engine::TypeBuilder<TriggerEventOnCount>& type) {
        type.field("count", &TriggerEventOnCount::count)
            .field("currentCount", &TriggerEventOnCount::currentCount)
            .field("listeners", &TriggerEventOnCount::listeners);
        type.method("increment", &TriggerEventOnCount::increment);
    }
};

}  // namespace posegame
