/*
 * Delays a puppet's activation at start-up. The first step runs at once and makes the puppet
 * kinematic with no mapping; the second is a routine on the puppet that waits, activates it and
 * restores the weight.
 */
#include "gameplay/rigs/PuppetMasterInitializationConfig.h"

#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"

namespace posegame {

void PuppetMasterInitializationConfig::initialize(engine::Puppet& puppetMaster) {
    // A puppet in another mode is left untouched. This also makes a second call during the wait
    // harmless: the mode is Kinematic by then, so the zeroed weight is never saved as the one to
    // restore.
    if (!switchToActiveOnInitialize || puppetMaster.mode != engine::Puppet::Mode::Active) {
        return;
    }
    // Must be read before the next line zeroes it, since this is the value the fade returns to.
    // With a weight of 0.8, a delay of 2 and a fade of 1, the puppet turns Active at 2 seconds and
    // is back at 0.8 at 3 seconds.
    float mappingWeight = puppetMaster.mappingWeight;
    puppetMaster.mappingWeight = 0;
    puppetMaster.mode = engine::Puppet::Mode::Kinematic;
    puppetMaster.startRoutine(switchToActive(
        &puppetMaster, mappingWeight, initialDelayToSwitchToActive, fadeInMappingWeightDuration));
}

engine::Routine PuppetMasterInitializationConfig::switchToActive(engine::Ref<engine::Puppet> puppet,
                                                                 float mappingWeight, float delay,
                                                                 float fadeDuration) {
    co_await engine::seconds(delay);
    // Looked up only after the wait, because the puppet may have been destroyed in the meantime.
    engine::Puppet* driven = puppet.get();
    if (!driven) {
        co_return;
    }
    driven->mode = engine::Puppet::Mode::Active;
    if (fadeDuration == 0) {
        driven->mappingWeight = mappingWeight;
        co_return;
    }
    driven->world()
        .service<engine::TweenManager>()
        .to([puppet] { return puppet->mappingWeight; },
            [puppet](float weight) {
                if (engine::Puppet* target = puppet.get()) {
                    target->mappingWeight = weight;
                }
            },
            mappingWeight, fadeDuration)
        .setTarget(puppet);
}

void PuppetMasterInitializationConfig::describe(
    engine::TypeBuilder<PuppetMasterInitializationConfig>& type) {
    type.field("switchToActiveOnInitialize",
               &PuppetMasterInitializationConfig::switchToActiveOnInitialize)
        .field("initialDelayToSwitchToActive",
               &PuppetMasterInitializationConfig::initialDelayToSwitchToActive)
        .field("fadeInMappingWeightDuration",
               &PuppetMasterInitializationConfig::fadeInMappingWeightDuration);
}

}  // namespace posegame
