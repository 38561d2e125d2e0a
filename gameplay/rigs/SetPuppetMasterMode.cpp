/*
 * Writes the configured mode to the puppet at start and not afterwards, so later edits of the
 * field alone do not reach it; a missing puppet is reported.
 */
#include "gameplay/rigs/SetPuppetMasterMode.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetPuppetMasterMode::start() {
    if (engine::Puppet* driven = puppet.get()) {
        driven->mode = mode;
    } else {
        reportMissing(*this, "puppet");
    }
}

void SetPuppetMasterMode::describe(engine::TypeBuilder<SetPuppetMasterMode>& type) {
    type.field("puppet", &SetPuppetMasterMode::puppet).field("mode", &SetPuppetMasterMode::mode);
}

}  // namespace posegame
