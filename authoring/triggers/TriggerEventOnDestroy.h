#pragma once
// Kit component: invokes `listeners` when its object is destroyed (with its level, or on its
// own). Main thread, at the end of the frame of the destruction.

#include "engine/core/Component.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEventOnDestroy : public engine::Component {
public:
    engine::Event<> listeners;

    void onDestroy() override { listeners.invoke(); }

    static void describe(engine::TypeBuilder<TriggerEventOnDestroy>& type) {
        type.field("listeners", &TriggerEventOnDestroy::listeners);
    }
};

}  // namespace posegame
