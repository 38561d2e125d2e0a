#pragma once
// Kit component: each enabling steps a state machine on by `time` (seconds, or
// a fraction of the clip `animationName` with `normalized`), in one step or in
// steps of at most 0.1 s with `interpolateTime`. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class ManuallyAdvanceAnimation : public engine::Component {
public:
    static constexpr float kMaxInterpolatedStep = 0.1f;

    engine::Ref<engine::Animator> animator;
    float time = 0;
    bool normalized = false;
    std::string animationName;
    bool interpolateTime = false;
    /// Seconds of the clip `animationName`; read on each enabling, kept when it
    /// is missing.
    float animationDuration = 1;

    void onEnable() override;

    /// Steps the machine on by `dt` (seconds, or clip fractions with
    /// `normalized`).
    void advanceAnimation(float dt);

    static void describe(engine::TypeBuilder<ManuallyAdvanceAnimation>& type);
};

}  // namespace posegame
