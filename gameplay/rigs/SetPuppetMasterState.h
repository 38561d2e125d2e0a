#pragma once
// Puppet scene action: once, when the component starts, sets the puppet's state to `state`.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/Puppet.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetPuppetMasterState : public engine::Behaviour {
public:
    engine::Ref<engine::Puppet> puppet;
    engine::Puppet::State state = engine::Puppet::State::Alive;

    void start() override;

    static void describe(engine::TypeBuilder<SetPuppetMasterState>& type);
};

}  // namespace posegame
