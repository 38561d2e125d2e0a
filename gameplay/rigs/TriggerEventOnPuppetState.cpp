/*
 * Polls the puppet behaviour on each update and compares its state with the one remembered from
 * the update before, so listeners hear of an entry and not of a stay.
 */
#include "gameplay/rigs/TriggerEventOnPuppetState.h"

namespace posegame {

void TriggerEventOnPuppetState::update() {
    engine::PuppetBehaviour* watched = puppet.get();
    if (!watched) {
        return;
    }
    engine::PuppetBehaviour::State current = watched->state();
    // An empty remembered state differs from any real one, which is why a puppet already in the
    // desired state raises the event on the first look.
    if (current == desiredState && lastState != current) {
        listeners.invoke();
        if (triggerOnlyOnce) {
            setEnabled(false);
        }
    }
    // Read again: a listener may have changed it.
    if (engine::PuppetBehaviour* after = puppet.get()) {
        lastState = after->state();
    }
}

void TriggerEventOnPuppetState::describe(engine::TypeBuilder<TriggerEventOnPuppetState>& type) {
    type.field("listeners", &TriggerEventOnPuppetState::listeners)
        .field("puppet", &TriggerEventOnPuppetState::puppet)
        .field("desiredState", &TriggerEventOnPuppetState::desiredState)
        .field("triggerOnlyOnce", &TriggerEventOnPuppetState::triggerOnlyOnce);
}

}  // namespace posegame
