/*
 * Drives an animator from a normalized time supplied by callers. The clip length read at start
 * converts each change of that time into seconds, and advanceBy applies them while keeping a
 * total. That total is what supplementMissedFrames compares with the animator's own time to find
 * seconds that were not played.
 */
#include "authoring/animation/NormalizedManualAnimationUpdater.h"

#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "shell/utils/AnimationUtils.h"

#include <algorithm>

namespace posegame {

void NormalizedManualAnimationUpdater::start() {
    startRoutine(readDuration());
}

engine::Routine NormalizedManualAnimationUpdater::readDuration() {
    if (const engine::Animator* machine = animator.get()) {
        duration = AnimationUtils::getAnimationDuration(*machine, animationName);
    } else {
        engine::Log::warning("NormalizedManualAnimationUpdater on '" + name() +
                             "' has no animator to advance");
    }
    co_await engine::nextFrame();
}

void NormalizedManualAnimationUpdater::setTime(float newTime) {
    float previous = accumulatedTime;
    accumulatedTime = newTime;
    // With a duration of 4, going from 0.25 to 0.5 advances by 1 second.
    advanceBy((newTime - previous) * duration);
    if (trySupplementMissedFrames) {
        supplementMissedFrames();
    }
}

void NormalizedManualAnimationUpdater::supplementMissedFrames() {
    const engine::Animator* machine = animator.get();
    if (!machine) {
        return;
    }
    float reached = AnimationUtils::getCurrentAnimatorTime(*machine);
    if (reached < totalUpdatedTime) {
        float missing = totalUpdatedTime - reached;
        // The total drops to the reached time first because advanceBy adds the missing part back.
        // With 3 requested and 2.5 reached, it goes to 2.5 and returns to 3; otherwise the 0.5
        // would be counted twice.
        totalUpdatedTime = reached;
        advanceBy(missing);
    }
}

void NormalizedManualAnimationUpdater::advanceBy(float seconds) {
    engine::Animator* machine = animator.get();
    if (!machine) {
        return;
    }
    // Negative seconds still reach the animator below but do not lower the total.
    totalUpdatedTime += std::max(seconds, 0.0f);
    AnimationUtils::advanceAnimationByTime(*machine, seconds);
}

void NormalizedManualAnimationUpdater::describe(
    engine::TypeBuilder<NormalizedManualAnimationUpdater>& type) {
    using T = NormalizedManualAnimationUpdater;
    // Calling supplementMissedFrames by name works whatever trySupplementMissedFrames says, since
    // only setTime checks that flag.
    type.field("animator", &T::animator)
        .field("animationName", &T::animationName)
        .field("duration", &T::duration)
        .field("accumulatedTime", &T::accumulatedTime)
        .field("totalUpdatedTime", &T::totalUpdatedTime)
        .field("trySupplementMissedFrames", &T::trySupplementMissedFrames)
        .method("setTime", &T::setTime)
        .method("supplementMissedFrames", &T::supplementMissedFrames);
}

}  // namespace posegame
