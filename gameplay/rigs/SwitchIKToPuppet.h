#pragma once
// Hands a character from IK to its ragdoll, in a routine begun when the component starts:
// the puppet is enabled and set Active and the puppet behaviour enabled at once, the behaviour
// is unpinned one frame later and the IK body disabled one frame after that. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/IkBody.h"
#include "engine/puppet/Puppet.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class SwitchIKToPuppet : public engine::Behaviour {
public:
    engine::Ref<engine::Puppet> puppetMaster;
    engine::Ref<engine::PuppetBehaviour> puppetBehaviour;
    engine::Ref<engine::IkBody> ik;

    void start() override;

    static void describe(engine::TypeBuilder<SwitchIKToPuppet>& type);

private:
    engine::Routine switchToPuppet();
};

}  // namespace posegame
