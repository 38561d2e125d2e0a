#pragma once
// Kit component: each time it is enabled it notes the animator's playback speed and sets it to
// `speed`, at once when `duration` is 0, else through a tween with `ease` (starting from
// `optionalFromSpeed` when that is 0 or more). With `unassignOnDisable` its disabling puts back
// the speed noted at the last enabling. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"

namespace posegame {

class SetAnimatorSpeed : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    /// Below 0: the tween starts from the current speed.
    float optionalFromSpeed = -1;
    float speed = 0;
    /// Seconds of the tween; 0 sets the speed at once.
    float duration = 0;
    bool unassignOnDisable = false;
    /// The speed read at the last enabling.
    float originalSpeed = 0;
    engine::Ease ease = engine::Ease::Linear;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<SetAnimatorSpeed>& type);
};

}  // namespace posegame
