#pragma once
// IK scene action: when enabled, drives the head effector's position weight to
// `positionWeight`, at once when `duration` is 0, else tweened over `duration` seconds from its
// current value. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/IkHeadEffector.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetIKHeadPositionWeight : public engine::Behaviour {
public:
    engine::Ref<engine::IkHeadEffector> ik;
    /// Seconds.
    float duration = 0;
    float positionWeight = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetIKHeadPositionWeight>& type);
};

}  // namespace posegame
