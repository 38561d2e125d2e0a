#pragma once
// Puppet scene action: once, when the component starts, waits `delay` seconds and then tweens
// the puppet's mapping weight from its value at that moment to `mappingWeight` over
// `duration` seconds (one tween sequence, started at once). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/Puppet.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class FadeInPuppetMappingWeight : public engine::Behaviour {
public:
    engine::Ref<engine::Puppet> puppetMaster;
    float mappingWeight = 1;
    /// Seconds.
    float duration = 1;
    float delay = 0.5f;

    void start() override;

    static void describe(engine::TypeBuilder<FadeInPuppetMappingWeight>& type);
};

}  // namespace posegame
