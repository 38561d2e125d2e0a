#pragma once
// Invokes its listeners each time it is enabled once the current level number has failed at
// least numberOfLevelFailsInARow times in a row (the controller's count).

#include "engine/core/Behaviour.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEventOnLevelFailCount : public engine::Behaviour {
public:
    engine::Event<> listeners;
    /// The threshold.
    int numberOfLevelFailsInARow = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<TriggerEventOnLevelFailCount>& type) {
        type.field("listeners", &TriggerEventOnLevelFailCount::listeners)
            .field("numberOfLevelFailsInARow",
                   &TriggerEventOnLevelFailCount::numberOfLevelFailsInARow);
    }
};

}  // namespace posegame
