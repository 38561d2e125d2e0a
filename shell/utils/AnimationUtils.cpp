/*
 * Advances an animator by hand. A normalised time is turned into seconds through the clip's
 * length, then played in short steps with the speed raised to 1 just for that while.
 */
#include "shell/utils/AnimationUtils.h"

#include "engine/anim/AnimatorController.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace posegame {

namespace {
// Left-overs of float subtraction below this are not worth a step.
constexpr float kNegligible = 1e-6f;
}  // namespace

// Null clips are skipped, and the first of several clips with the same name wins.
float AnimationUtils::getAnimationDuration(const engine::Animator& machine, std::string_view name) {
    if (const auto& controller = machine.runtimeAnimatorController()) {
        for (const auto& clip : controller->animationClips()) {
            if (clip && clip->name() == name) {
                return clip->length();
            }
        }
    }
    engine::Log::error(
        "Animation not found when trying to get duration for manually advancing animation: " +
        std::string(name));
    // With a duration of 0, advanceAnimationByNormalizedTime() gets a target of 0 and plays no
    // step.
    return 0;
}

void AnimationUtils::advanceAnimationByTime(engine::Animator& machine, float seconds) {
    machine.setSpeed(1);
    // 0.12 seconds become steps of 0.05, 0.05 and 0.02. Zero or negative seconds play nothing, yet
    // the speed still ends at 0.
    for (float remaining = seconds; remaining > kNegligible; remaining -= kMaxStep) {
        machine.update(std::min(kMaxStep, remaining));
    }
    machine.setSpeed(0);
}

void AnimationUtils::advanceAnimationByNormalizedTime(engine::Animator& machine,
                                                      std::string_view name, float normalizedTime,
                                                      bool trySupplementMissedFrames) {
    // Half of a 2 second clip gives a target of 1 second.
    float target = normalizedTime * getAnimationDuration(machine, name);
    advanceAnimationByTime(machine, target);
    if (trySupplementMissedFrames) {
        // This is the time of whatever state layer 0 is in now, which need not be the clip called
        // name. With a target of 1 and 0.9 reached, another 0.1 seconds are played.
        float reached = getCurrentAnimatorTime(machine);
        if (reached < target) {
            advanceAnimationByTime(machine, target - reached);
        }
    }
}

float AnimationUtils::getCurrentAnimatorTime(const engine::Animator& machine) {
    engine::AnimatorStateInfo state = machine.getCurrentAnimatorStateInfo(0);
    return state.length * state.normalizedTime;
}

}  // namespace posegame
