/*
 * Starts a pin weight change on enable and keeps its handle, which lets disabling the component
 * cut the change short.
 */
#include "gameplay/rigs/SetPuppetPinWeight.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetPuppetPinWeight::onEnable() {
    if (!puppet) {
        reportMissing(*this, "puppet");
        return;
    }
    engine::Ref<engine::Puppet> driven = puppet;
    // An immediate write yields a null handle, which leaves onDisable nothing to stop.
    tween = setOrTween(
        world(), driven, [driven] { return driven->pinWeight; },
        [driven](float weight) {
            if (engine::Puppet* target = driven.get()) {
                target->pinWeight = weight;
            }
        },
        pinWeight, duration);
}

void SetPuppetPinWeight::onDisable() {
    // Without the switch the tween runs on after disabling, since its callbacks hold the puppet
    // and not this component.
    if (killTweenWhenDisabled && !tween.id().isNull()) {
        tween.kill();
        tween = {};
    }
}

void SetPuppetPinWeight::describe(engine::TypeBuilder<SetPuppetPinWeight>& type) {
    type.field("puppet", &SetPuppetPinWeight::puppet)
        .field("pinWeight", &SetPuppetPinWeight::pinWeight)
        .field("duration", &SetPuppetPinWeight::duration)
        .field("killTweenWhenDisabled", &SetPuppetPinWeight::killTweenWhenDisabled);
}

}  // namespace posegame
