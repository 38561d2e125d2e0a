#pragma once
// Steps an animator whose speed is normally 0 by hand (poses frozen between steps), in steps
// of at most 0.05 s. Main thread only.

#include "engine/anim/Animator.h"

#include <string_view>

namespace posegame {

class AnimationUtils {
public:
    static constexpr float kMaxStep = 0.05f;

    /// Seconds of the machine's clip named `name`; logs an error and returns 0 when none.
    static float getAnimationDuration(const engine::Animator& machine, std::string_view name);
    /// Speed 1, `seconds` in steps of at most kMaxStep, then speed 0.
    static void advanceAnimationByTime(engine::Animator& machine, float seconds);
    /// Advances by `normalizedTime` × the clip's duration; with `trySupplementMissedFrames`,
    /// then by whatever the machine's current time still lacks of that target.
    static void advanceAnimationByNormalizedTime(engine::Animator& machine, std::string_view name,
                                                 float normalizedTime,
                                                 bool trySupplementMissedFrames);
    /// Current clip length × normalised time of layer 0, in seconds.
    static float getCurrentAnimatorTime(const engine::Animator& machine);
};

}  // namespace posegame
