/*
 * Copies a puppet behaviour's state one way, from the behaviour to this component; writing the
 * field here changes nothing on the puppet.
 */
#include "gameplay/rigs/MonitorPuppetBehaviorState.h"

namespace posegame {

void MonitorPuppetBehaviorState::update() {
    // With no behaviour to read, the last copied state stays.
    if (engine::PuppetBehaviour* behaviour = puppetBehavior.get()) {
        state = behaviour->state();
    }
}

void MonitorPuppetBehaviorState::describe(engine::TypeBuilder<MonitorPuppetBehaviorState>& type) {
    type.field("puppetBehavior", &MonitorPuppetBehaviorState::puppetBehavior)
        .field("state", &MonitorPuppetBehaviorState::state);
}

}  // namespace posegame
