#pragma once
// Kit component: each time it is enabled, or when a scene event calls setTime, it plays the
// state `animationName` on the animator's first layer from normalised time `time` and sets the
// playback speed to 0, so the pose stays frozen there. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class SetAnimatorTime : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::string animationName;
    /// Normalised time in the state, 0..1.
    float time = 0;

    /// time = t, then the state is played from there and frozen.
    void setTime(float t);

    void onEnable() override { setTime(time); }

    static void describe(engine::TypeBuilder<SetAnimatorTime>& type);
};

}  // namespace posegame
