#pragma once
// A puppet's start-up rule: a puppet that would start Active starts kinematic with its mapping
// weight at 0 instead, switches to Active after `initialDelayToSwitchToActive` seconds and
// fades its mapping weight back in over `fadeInMappingWeightDuration`, so that the ragdoll
// settles into its animation as the level appears. Referenced by the puppet's initConfig and
// run from its start; the switch runs as a routine of the puppet. Main thread.

#include "engine/puppet/Puppet.h"
#include "engine/puppet/PuppetStartupRule.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class PuppetMasterInitializationConfig : public engine::PuppetStartupRule {
public:
    bool switchToActiveOnInitialize = false;
    /// Seconds of scaled game time the puppet stays kinematic.
    float initialDelayToSwitchToActive = 0;
    /// Seconds; 0 restores the mapping weight at once.
    float fadeInMappingWeightDuration = 0;

    void initialize(engine::Puppet& puppetMaster) override;

    static void describe(engine::TypeBuilder<PuppetMasterInitializationConfig>& type);

private:
    /// Runs on the puppet; takes everything by value, so it outlives this rule.
    static engine::Routine switchToActive(engine::Ref<engine::Puppet> puppet, float mappingWeight,
                                          float delay, float fadeDuration);
};

}  // namespace posegame
