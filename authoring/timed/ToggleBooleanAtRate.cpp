/*
 * Counts down by frame time and flips the state through toggle(), which is also exposed by name;
 * calling it directly leaves the countdown as it is.
 */
#include "authoring/timed/ToggleBooleanAtRate.h"

#include "engine/core/Time.h"

namespace posegame {

void ToggleBooleanAtRate::toggle() {
    currentBooleanState = !currentBooleanState;
    // Invoked after the state is stored, so a listener that reads `currentBooleanState` finds the
    // new value.
    listeners.invoke(currentBooleanState);
}

void ToggleBooleanAtRate::update() {
    accumulatedTime -= time().deltaTime();
    if (accumulatedTime < 0) {
        // Adding instead of assigning keeps the overshoot: with 0.5 s between toggles and -0.02
        // left, the next countdown starts at 0.48, so the average rate holds.
        accumulatedTime += durationForEachToggle * toggleRateMultiplier;
        toggle();
    }
}

void ToggleBooleanAtRate::describe(engine::TypeBuilder<ToggleBooleanAtRate>& type) {
    using T = ToggleBooleanAtRate;
    type.field("listeners", &T::listeners)
        .field("durationForEachToggle", &T::durationForEachToggle)
        .field("accumulatedTime", &T::accumulatedTime)
        .field("currentBooleanState", &T::currentBooleanState)
        .field("toggleRateMultiplier", &T::toggleRateMultiplier)
        .method("setToggleRateMultiplier", &T::setToggleRateMultiplier)
        .method("toggle", &T::toggle);
}

}  // namespace posegame
