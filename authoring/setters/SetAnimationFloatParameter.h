#pragma once
// Kit component: each time it is enabled it sets the animator's float parameter
// `parameterName` to `value`, at once when `duration` is 0, else through a tween with `ease`.
// setValue sets a new value at once, for scene events. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"

#include <string>

namespace posegame {

class SetAnimationFloatParameter : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::string parameterName;
    float value = 0;
    /// Seconds of the tween; 0 sets the parameter at once.
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;

    /// value = v, and the parameter set to it at once (no tween).
    void setValue(float v);

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetAnimationFloatParameter>& type);
};

}  // namespace posegame
