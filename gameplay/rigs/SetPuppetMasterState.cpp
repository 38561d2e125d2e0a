/*
 * Copies the configured state to the puppet at start rather than on enable, so re-enabling does
 * not impose it again; an empty reference is reported instead.
 */
#include "gameplay/rigs/SetPuppetMasterState.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetPuppetMasterState::start() {
    if (engine::Puppet* driven = puppet.get()) {
        driven->state = state;
    } else {
        reportMissing(*this, "puppet");
    }
}

void SetPuppetMasterState::describe(engine::TypeBuilder<SetPuppetMasterState>& type) {
    type.field("puppet", &SetPuppetMasterState::puppet)
        .field("state", &SetPuppetMasterState::state);
}

}  // namespace posegame
