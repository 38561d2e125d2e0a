/*
 * Brings a puppet's mapping weight to a configured value after a pause, using one sequence made of
 * an interval followed by a tween. The work is queued in start(), so enabling the component again
 * later does not repeat it.
 */
#include "gameplay/rigs/FadeInPuppetMappingWeight.h"

#include "engine/tween/TweenManager.h"
#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void FadeInPuppetMappingWeight::start() {
    if (!puppetMaster) {
        reportMissing(*this, "puppetMaster");
        return;
    }
    // The lambdas capture this local reference, not the component, so the fade does not depend on
    // the component staying alive.
    engine::Ref<engine::Puppet> puppet = puppetMaster;
    auto& tweens = world().service<engine::TweenManager>();
    engine::Tween fade = tweens
                             .to([puppet] { return puppet->mappingWeight; },
                                 [puppet](float weight) {
                                     // The puppet can be destroyed during the delay or the fade,
                                     // so each write looks it up again.
                                     if (engine::Puppet* target = puppet.get()) {
                                         target->mappingWeight = weight;
                                     }
                                 },
                                 mappingWeight, duration)
                             .setTarget(puppet);
    // The interval goes in first, so the fade follows it: with the default delay of 0.5 and
    // duration of 1, the weight arrives 1.5 seconds after the start.
    tweens.sequence().appendInterval(delay).append(fade).setTarget(puppet);
}

void FadeInPuppetMappingWeight::describe(engine::TypeBuilder<FadeInPuppetMappingWeight>& type) {
    type.field("puppetMaster", &FadeInPuppetMappingWeight::puppetMaster)
        .field("mappingWeight", &FadeInPuppetMappingWeight::mappingWeight)
        .field("duration", &FadeInPuppetMappingWeight::duration)
        .field("delay", &FadeInPuppetMappingWeight::delay);
}

}  // namespace posegame
