/*
 * Runs the puppets' per-frame work from two world phase hooks, restoreAll in Animate and updateAll
 * in Puppets, both over one shared list.
 */
#include "engine/puppet/PuppetSystem.h"

#include "engine/puppet/Puppet.h"

#include <algorithm>

namespace engine {

PuppetSystem::PuppetSystem(World& world) : world_(world) {
    restoreHook_ = world_.addPhaseHook(FramePhase::Animate, [this] { restoreAll(); });
    updateHook_ = world_.addPhaseHook(FramePhase::Puppets, [this] { updateAll(); });
}

PuppetSystem::~PuppetSystem() {
    world_.removePhaseHook(updateHook_);
    world_.removePhaseHook(restoreHook_);
}

void PuppetSystem::add(Puppet& puppet) {
    if (std::find(puppets_.begin(), puppets_.end(), &puppet) == puppets_.end()) {
        puppets_.emplace_back(&puppet);
    }
}

void PuppetSystem::remove(Puppet& puppet) {
    // Matches on the id the ref holds, without resolving the ref to a pointer.
    std::erase_if(puppets_, [&puppet](const Ref<Puppet>& ref) { return ref.id() == puppet.id(); });
}

void PuppetSystem::updateAll() {
    float delta = world_.time().deltaTime();
    // Indexed, so a puppet added during the loop cannot invalidate it.
    for (size_t i = 0; i < puppets_.size(); ++i) {
        Puppet* puppet = puppets_[i].get();
        if (puppet && puppet->isActiveAndEnabled()) {
            puppet->updatePose(delta);
        }
    }
}

void PuppetSystem::restoreAll() {
    for (size_t i = 0; i < puppets_.size(); ++i) {
        // Unlike updateAll, this does not ask whether the puppet is enabled.
        if (Puppet* puppet = puppets_[i].get()) {
            puppet->restorePose();
        }
    }
}

}  // namespace engine
