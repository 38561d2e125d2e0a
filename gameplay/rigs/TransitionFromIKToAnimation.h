#pragma once
// Hands a character from IK back to its animation when enabled: the animator's object moves to
// `animatorDestinationTransform` (when set; at once with `moveImmediately`, else over
// `duration` × `moveDurationScale`) and, with `rotate`, turns to its rotation over `duration`,
// while the IK weight fades to `targetIKMappingWeight` over `duration` seconds. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/IkBody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TransitionFromIKToAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::IkBody> ik;
    /// May be empty.
    engine::Ref<engine::Transform> animatorDestinationTransform;
    bool rotate = false;
    /// Seconds.
    float duration = 0.5f;
    float moveDurationScale = 0.5f;
    bool moveImmediately = false;
    float targetIKMappingWeight = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<TransitionFromIKToAnimation>& type);

private:
    void moveAnimator(engine::Transform& destination);
};

}  // namespace posegame
