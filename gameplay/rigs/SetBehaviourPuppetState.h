#pragma once
// Puppet scene action: when enabled, puts `behaviourPuppet` into `state` through its set-state
// operation. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetBehaviourPuppetState : public engine::Behaviour {
public:
    engine::PuppetBehaviour::State state = engine::PuppetBehaviour::State::Puppet;
    engine::Ref<engine::PuppetBehaviour> behaviourPuppet;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetBehaviourPuppetState>& type);
};

}  // namespace posegame
