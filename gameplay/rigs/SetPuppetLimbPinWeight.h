#pragma once
// Puppet scene action: when enabled, drives the own pin weight of every muscle of the puppet,
// in the puppet's order, to `pinWeight` when its rigid body is one of `limbs` and to
// `allOtherLimbsPinWeight` otherwise; at once when `duration` is 0, else one tween per muscle
// over `duration` seconds from its current weight. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/Puppet.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class SetPuppetLimbPinWeight : public engine::Behaviour {
public:
    engine::Ref<engine::Puppet> puppet;
    std::vector<engine::Ref<engine::Rigidbody>> limbs;
    float pinWeight = 0;
    float allOtherLimbsPinWeight = 0;
    /// Seconds.
    float duration = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetPuppetLimbPinWeight>& type);
};

}  // namespace posegame
