#pragma once
// Hands a character from IK to a ragdoll hanging from a joint when enabled: the IK body is
// disabled, the joint's object activated, and the puppet shows its muscles fully, unpinned,
// at full muscle strength (mapping 1, pin 0, muscle 1, at once). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/IkBody.h"
#include "engine/puppet/Puppet.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TransitionFromIKToHangingRagdoll : public engine::Behaviour {
public:
    engine::Ref<engine::IkBody> ik;
    /// The object of the joint the ragdoll hangs from.
    engine::Ref<engine::Transform> configuredJoint;
    engine::Ref<engine::Puppet> puppetMaster;

    void onEnable() override;

    static void describe(engine::TypeBuilder<TransitionFromIKToHangingRagdoll>& type);
};

}  // namespace posegame
