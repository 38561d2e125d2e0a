/*
 * Runs an endless routine that alternates a random wait with a flip of the target; the loop has no
 * exit, so onDisable must stop it or the next enabling would add a second one.
 */
#include "authoring/timed/ToggleComponentAtRandomRate.h"

#include "engine/routine/Waits.h"
#include "shell/utils/RandomUtils.h"

namespace posegame {

void ToggleComponentAtRandomRate::onEnable() {
    startRoutine(toggleForever());
}

engine::Routine ToggleComponentAtRandomRate::toggleForever() {
    for (;;) {
        float wait = RandomUtils::getRange(randomMinRangeDelay, randomMaxRangeDelay);
        co_await engine::seconds(wait);
        // Resolved after the wait, since the reference may have changed or emptied meanwhile; an
        // empty one skips this flip and the loop goes on.
        if (engine::Component* target = component.get()) {
            target->setEnabled(!target->enabled());
        }
    }
}

void ToggleComponentAtRandomRate::describe(engine::TypeBuilder<ToggleComponentAtRandomRate>& type) {
    using T = ToggleComponentAtRandomRate;
    type.field("component", &T::component)
        .field("randomMinRangeDelay", &T::randomMinRangeDelay)
        .field("randomMaxRangeDelay", &T::randomMaxRangeDelay);
}

}  // namespace posegame
