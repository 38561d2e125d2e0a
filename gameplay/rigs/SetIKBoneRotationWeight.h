#pragma once
// IK scene action: when enabled, drives the rotation weight of one effector of `ik` to
// `rotationWeight`, at once when `duration` is 0, else tweened over `duration` seconds from
// its current value (the tween runs on when this component is disabled). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/IkBody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetIKBoneRotationWeight : public engine::Behaviour {
public:
    engine::Ref<engine::IkBody> ik;
    engine::EffectorType effectorType = engine::EffectorType::Body;
    /// The effector of `effectorType`, filled when enabled.
    engine::Ref<engine::IkEffector> effector;
    /// Seconds.
    float duration = 0;
    float rotationWeight = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetIKBoneRotationWeight>& type);
};

}  // namespace posegame
