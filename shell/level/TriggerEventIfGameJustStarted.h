#pragma once
// Invokes its scene-wired listeners when its object is enabled. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEventIfGameJustStarted : public engine::Behaviour {
public:
    /// Stored for the templates; it does not change what the component does.
    bool reverse = false;
    engine::Event<> listeners;

    void onEnable() override { listeners.invoke(); }

    static void describe(engine::TypeBuilder<TriggerEventIfGameJustStarted>& type) {
        type.field("reverse", &TriggerEventIfGameJustStarted::reverse)
            .field("listeners", &TriggerEventIfGameJustStarted::listeners);
    }
};

}  // namespace posegame
