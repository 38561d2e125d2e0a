#pragma once
// Puppet scene action: when enabled, drives the puppet's mapping weight to `mappingWeight`, at
// once when `duration` is 0, else tweened over `duration` seconds from its current value;
// setMappingWeight sets it at once for scene-wired events. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/Puppet.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetPuppetMasterMappingWeight : public engine::Behaviour {
public:
    engine::Ref<engine::Puppet> puppet;
    float mappingWeight = 0;
    /// Seconds.
    float duration = 0.5f;

    void onEnable() override;
    /// Stores `weight` in `mappingWeight` and gives it to the puppet at once (no tween).
    void setMappingWeight(float weight);

    static void describe(engine::TypeBuilder<SetPuppetMasterMappingWeight>& type);
};

}  // namespace posegame
