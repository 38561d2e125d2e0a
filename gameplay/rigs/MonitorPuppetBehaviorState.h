#pragma once
// Mirrors the state of a puppet behaviour into `state` every frame, for inspection in the
// debug console. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class MonitorPuppetBehaviorState : public engine::Behaviour {
public:
    engine::Ref<engine::PuppetBehaviour> puppetBehavior;
    engine::PuppetBehaviour::State state = engine::PuppetBehaviour::State::Puppet;

    void update() override;

    static void describe(engine::TypeBuilder<MonitorPuppetBehaviorState>& type);
};

}  // namespace posegame
