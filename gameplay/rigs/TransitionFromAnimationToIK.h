#pragma once
// Hands a character from its animation to IK when enabled: the IK body's object moves to
// `optionalDestinationTransform` (when set) over half of `duration`, while the IK weight fades
// from its current value to 1 over `duration` seconds. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/IkBody.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TransitionFromAnimationToIK : public engine::Behaviour {
public:
    engine::Ref<engine::IkBody> ik;
    /// May be empty.
    engine::Ref<engine::Transform> optionalDestinationTransform;
    /// Seconds.
    float duration = 0.5f;

    void onEnable() override;

    static void describe(engine::TypeBuilder<TransitionFromAnimationToIK>& type);
};

}  // namespace posegame
