#pragma once
// IK scene action: when enabled, sets the reach of both arms of `ik` (the chains of LeftHand
// and RightHand) to `reach` at once. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/IkBody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetIKArmReach : public engine::Behaviour {
public:
    engine::Ref<engine::IkBody> ik;
    /// 0..1 (the chain clamps it).
    float reach = 0.1f;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetIKArmReach>& type);
};

}  // namespace posegame
