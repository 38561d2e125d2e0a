#pragma once
// Kit component: each time it is enabled it invokes `listener`, then, with
// `disableThisRightAway`, disables itself so that enabling it again repeats the call. Main
// thread.

#include "engine/core/Component.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEvent : public engine::Component {
public:
    engine::Event<> listener;
    bool disableThisRightAway = false;

    void onEnable() override {
        listener.invoke();
        if (disableThisRightAway) {
            setEnabled(false);
        }
    }

    static void describe(engine::TypeBuilder<TriggerEvent>& type) {
        type.field("listener", &TriggerEvent::listener)
            .field("disableThisRightAway", &TriggerEvent::disableThisRightAway);
    }
};

}  // namespace posegame
