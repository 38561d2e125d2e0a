/*
 * Turns progress into a speed test in two stages: update() adds each frame's change to a running
 * total, and a routine begun in start() compares that total with the one a tick earlier. A fast
 * tick changes the state at once, a slow one through a second, delayed routine whose handle shows
 * whether it still waits.
 */
#include "authoring/triggers/ProgressSpeedTrigger.h"

#include "authoring/KitTarget.h"
#include "engine/routine/Waits.h"

namespace posegame {

void ProgressSpeedTrigger::start() {
    startRoutine(tick());
}

void ProgressSpeedTrigger::update() {
    ProgressProvider* provider =
        KitTarget::get(progressProvider, *this, "progressProvider", warned_);
    if (!provider) {
        return;
    }
    // The provider's value falls as the guide is covered: 0.7 left means 0.3 covered.
    float covered = 1 - provider->getProgress();
    if (covered != lastFrameGuideProgress) {
        accumulatedProgress += covered - lastFrameGuideProgress;
        lastFrameGuideProgress = covered;
    }
}

engine::Routine ProgressSpeedTrigger::tick() {
    while (true) {
        co_await engine::seconds(kTickSeconds);
        evaluateTick();
    }
}

void ProgressSpeedTrigger::evaluateTick() {
    float previous = lastTickGuideProgress;
    lastTickGuideProgress = accumulatedProgress;
    // A tick is judged only against an earlier total above 0: going from 0 to 0.2 returns here,
    // while 0.2 to 0.25 is compared as 0.05.
    if (previous <= 0) {
        return;
    }
    bool fast = accumulatedProgress - previous > maxProgressPerTenthOfSecond;
    if (fast == inRange) {
        return;
    }
    if (fast) {
        setInRange(true);
        stopRoutine(pendingReset_);
        pendingReset_ = {};
    } else if (!isResetPending()) {
        // Further slow ticks get here while the range is still set; the pending check keeps them
        // from starting a second countdown beside the first.
        pendingReset_ = startRoutine(resetLater());
    }
}

engine::Routine ProgressSpeedTrigger::resetLater() {
    co_await engine::seconds(kResetDelaySeconds);
    setInRange(false);
}

void ProgressSpeedTrigger::describe(engine::TypeBuilder<ProgressSpeedTrigger>& type) {
    using T = ProgressSpeedTrigger;
    type.field("progressProvider", &T::progressProvider)
        .field("lastTickGuideProgress", &T::lastTickGuideProgress)
        .field("accumulatedProgress", &T::accumulatedProgress)
        .field("lastFrameGuideProgress", &T::lastFrameGuideProgress)
        .field("maxProgressPerTenthOfSecond", &T::maxProgressPerTenthOfSecond);
}

}  // namespace posegame
