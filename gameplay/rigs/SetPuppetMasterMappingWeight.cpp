/*
 * Changes the puppet's mapping weight by two routes: enabling goes through the set-or-tween
 * helper, while a direct call writes the value without it.
 */
#include "gameplay/rigs/SetPuppetMasterMappingWeight.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetPuppetMasterMappingWeight::onEnable() {
    if (!puppet) {
        reportMissing(*this, "puppet");
        return;
    }
    // The callbacks capture this copy of the reference, so pointing the field at another puppet
    // later does not redirect a running tween.
    engine::Ref<engine::Puppet> driven = puppet;
    setOrTween(
        world(), driven, [driven] { return driven->mappingWeight; },
        [driven](float weight) {
            if (engine::Puppet* target = driven.get()) {
                target->mappingWeight = weight;
            }
        },
        mappingWeight, duration);
}

void SetPuppetMasterMappingWeight::setMappingWeight(float weight) {
    // Stored before the puppet is checked, so the next enable drives towards this weight even if
    // no puppet was there to take it now.
    mappingWeight = weight;
    if (engine::Puppet* driven = puppet.get()) {
        driven->mappingWeight = weight;
    } else {
        reportMissing(*this, "puppet");
    }
}

void SetPuppetMasterMappingWeight::describe(
    engine::TypeBuilder<SetPuppetMasterMappingWeight>& type) {
    type.field("puppet", &SetPuppetMasterMappingWeight::puppet)
        .field("mappingWeight", &SetPuppetMasterMappingWeight::mappingWeight)
        .field("duration", &SetPuppetMasterMappingWeight::duration);
    type.method("setMappingWeight", &SetPuppetMasterMappingWeight::setMappingWeight);
}

}  // namespace posegame
