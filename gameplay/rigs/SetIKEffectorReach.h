#pragma once
// IK scene action: when enabled, tweens the reach of the limb of each listed effector of `ik`
// to `reach` over `duration` seconds, in list order; always a tween, so a duration of 0 lands
// on the tween's first step. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/IkBody.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class SetIKEffectorReach : public engine::Behaviour {
public:
    engine::Ref<engine::IkBody> ik;
    float reach = 0.1f;
    /// Seconds.
    float duration = 0;
    /// Effectors whose limbs change (LeftHand: the left arm...); Body has no limb.
    std::vector<engine::EffectorType> effectors;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetIKEffectorReach>& type);
};

}  // namespace posegame
