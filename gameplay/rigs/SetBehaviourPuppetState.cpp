/*
 * Applies a configured state to a puppet behaviour each time the component is enabled, or logs a
 * warning if no behaviour is set. The previous state is not kept, so disabling restores nothing.
 */
#include "gameplay/rigs/SetBehaviourPuppetState.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetBehaviourPuppetState::onEnable() {
    if (engine::PuppetBehaviour* behaviour = behaviourPuppet.get()) {
        behaviour->setState(state);
    } else {
        reportMissing(*this, "behaviourPuppet");
    }
}

void SetBehaviourPuppetState::describe(engine::TypeBuilder<SetBehaviourPuppetState>& type) {
    type.field("state", &SetBehaviourPuppetState::state)
        .field("behaviourPuppet", &SetBehaviourPuppetState::behaviourPuppet);
}

}  // namespace posegame
