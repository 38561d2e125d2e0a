/*
 * Runs the handover as a routine over three frames, so the ragdoll is already active and unpinned
 * before IK lets go of the character.
 */
#include "gameplay/rigs/SwitchIKToPuppet.h"

#include "engine/routine/Waits.h"
#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SwitchIKToPuppet::start() {
    startRoutine(switchToPuppet());
}

engine::Routine SwitchIKToPuppet::switchToPuppet() {
    if (engine::Puppet* puppet = puppetMaster.get()) {
        puppet->setEnabled(true);
        puppet->mode = engine::Puppet::Mode::Active;
    } else {
        reportMissing(*this, "puppetMaster");
    }
    // An empty behaviour is skipped without a report, and the remaining steps still run.
    if (engine::PuppetBehaviour* behaviour = puppetBehaviour.get()) {
        behaviour->setEnabled(true);
    }
    co_await engine::nextFrame();
    // Each reference is resolved again after a wait, because the object may have gone in the
    // meantime.
    if (engine::PuppetBehaviour* behaviour = puppetBehaviour.get()) {
        behaviour->setState(engine::PuppetBehaviour::State::Unpinned);
    }
    co_await engine::nextFrame();
    // Disabled last; turning it off earlier would leave frames with neither IK nor an unpinned
    // ragdoll.
    if (engine::IkBody* body = ik.get()) {
        body->setEnabled(false);
    }
}

void SwitchIKToPuppet::describe(engine::TypeBuilder<SwitchIKToPuppet>& type) {
    type.field("puppetMaster", &SwitchIKToPuppet::puppetMaster)
        .field("puppetBehaviour", &SwitchIKToPuppet::puppetBehaviour)
        .field("ik", &SwitchIKToPuppet::ik);
}

}  // namespace posegame
