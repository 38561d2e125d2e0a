#pragma once
// Puppet scene action: once, when the component starts, sets the puppet's mode to `mode` (the
// puppet switches itself on its next updates). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/Puppet.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetPuppetMasterMode : public engine::Behaviour {
public:
    engine::Ref<engine::Puppet> puppet;
    engine::Puppet::Mode mode = engine::Puppet::Mode::Active;

    void start() override;

    static void describe(engine::TypeBuilder<SetPuppetMasterMode>& type);
};

}  // namespace posegame
