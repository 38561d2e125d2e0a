#pragma once
// Hands a character from its ragdoll back to IK, in a routine begun when the component
// starts: the IK body is enabled at weight 0, the puppet enabled and set Kinematic and the
// puppet behaviour (when set) disabled at once; one frame later the IK weight fades to 1 over
// 0.5 s. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/IkBody.h"
#include "engine/puppet/Puppet.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class SwitchPuppetToIK : public engine::Behaviour {
public:
    /// Seconds of the fade of the IK weight.
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<engine::Puppet> puppetMaster;
    /// May be empty.
    engine::Ref<engine::PuppetBehaviour> puppetBehaviour;
    engine::Ref<engine::IkBody> ik;

    void start() override;

    static void describe(engine::TypeBuilder<SwitchPuppetToIK>& type);

private:
    engine::Routine switchToIk();
};

}  // namespace posegame
