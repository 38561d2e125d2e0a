/*
 * Steps an animator on by a given amount, converting clip fractions to seconds first where asked.
 * Enabling refreshes the clip length and then advances by the configured time, so the conversion
 * uses the new length.
 */
#include "authoring/animation/ManuallyAdvanceAnimation.h"

#include "shell/utils/AnimationUtils.h"

#include <algorithm>

namespace posegame {

void ManuallyAdvanceAnimation::onEnable() {
    if (const engine::Animator* machine = animator.get()) {
        // A missing clip reads as 0 (with an error logged) and keeps the configured
        // length.
        if (float length = AnimationUtils::getAnimationDuration(*machine, animationName);
            length > 0) {
            animationDuration = length;
        }
    }
    advanceAnimation(time);
}

void ManuallyAdvanceAnimation::advanceAnimation(float dt) {
    engine::Animator* machine = animator.get();
    if (!machine) {
        return;
    }
    if (normalized) {
        // For a clip of 2 seconds, a fraction of 0.25 becomes 0.5 seconds.
        dt *= animationDuration;
    }
    if (!interpolateTime) {
        machine->update(dt);
        return;
    }
    // An advance of 0.25 seconds runs as steps of about 0.1, 0.1 and 0.05. Zero or negative
    // amounts make no update here, whereas the single-step path above passes them on.
    while (dt > 0) {
        float step = std::min(dt, kMaxInterpolatedStep);
        machine->update(step);
        dt -= step;
    }
}

void ManuallyAdvanceAnimation::describe(engine::TypeBuilder<ManuallyAdvanceAnimation>& type) {
    using T = ManuallyAdvanceAnimation;
    type.field("animator", &T::animator)
        .field("time", &T::time)
        .field("normalized", &T::normalized)
        .field("animationName", &T::animationName)
        .field("interpolateTime", &T::interpolateTime)
        .field("animationDuration", &T::animationDuration)
        .method("advanceAnimation", &T::advanceAnimation);
}

}  // namespace posegame
