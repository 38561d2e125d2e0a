#pragma once
// Puppet scene action: when enabled, tweens the puppet's muscle spring from its current value
// to `muscleSpring` over `duration` seconds (always a tween). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/Puppet.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetPuppetBehaviorMuscleSpring : public engine::Behaviour {
public:
    engine::Ref<engine::Puppet> puppet;
    float muscleSpring = 0;
    /// Seconds.
    float duration = 0.5f;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetPuppetBehaviorMuscleSpring>& type);
};

}  // namespace posegame
