/*
 * Watches a provider frame by frame, sums how much its progress moves within a period and raises
 * an event when the sum passes a threshold outside the cooldown.
 */
#include "gameplay/progress/TriggerEventOnSuddentProgressChange.h"

#include "engine/core/Time.h"

#include <cmath>

namespace posegame {

void TriggerEventOnSuddentProgressChange::onEnable() {
    if (ProgressProvider* provider = progressProvider.get()) {
        // Takes a fresh baseline, so a change made while disabled is not counted as a jump.
        lastFrameProgress = provider->getProgress();
    }
}

void TriggerEventOnSuddentProgressChange::update() {
    ProgressProvider* provider = progressProvider.get();
    if (!provider) {
        return;
    }
    float current = provider->getProgress();
    accumulatedTime += time().deltaTime();
    // Absolute steps add up in both directions: 0.5 to 0.6 and back gives 0.2.
    accumulatedProgress += std::abs(current - lastFrameProgress);
    lastFrameProgress = current;
    if (accumulatedTime > period) {
        // Keeps the overshoot: 0.52 with a period of 0.5 leaves 0.02.
        accumulatedTime -= period;
        accumulatedProgress = 0;
    }
    float now = static_cast<float>(time().time());
    // The timestamp starts at 0, so the first firing also waits until game time exceeds the
    // cooldown.
    if (accumulatedProgress > progressAmountPerSecondToTrigger &&
        now - lastTriggerTimestamp > cooldownDelay) {
        // State is reset before the listeners run.
        accumulatedTime = 0;
        accumulatedProgress = 0;
        lastTriggerTimestamp = now;
        listeners.invoke();
    }
}

void TriggerEventOnSuddentProgressChange::describe(
    engine::TypeBuilder<TriggerEventOnSuddentProgressChange>& type) {
    using T = TriggerEventOnSuddentProgressChange;
    type.field("listeners", &T::listeners)
        .field("progressProvider", &T::progressProvider)
        .field("lastFrameProgress", &T::lastFrameProgress)
        .field("progressAmountPerSecondToTrigger", &T::progressAmountPerSecondToTrigger)
        .field("cooldownDelay", &T::cooldownDelay)
        .field("period", &T::period)
        .field("accumulatedTime", &T::accumulatedTime)
        .field("accumulatedProgress", &T::accumulatedProgress)
        .field("lastTriggerTimestamp", &T::lastTriggerTimestamp);
}

}  // namespace posegame
