/*
 * Waits in a routine, then switches the components to the state fixed by the derived class's
 * constructor.
 */
#include "authoring/timed/DelayedComponentSwitch.h"

#include "authoring/activation/ComponentSwitch.h"
#include "engine/routine/Waits.h"

namespace posegame {

void DelayedComponentSwitch::onEnable() {
    // The delay is passed by value, so a later change affects only later enablings.
    startRoutine(switchAfter(delay));
}

engine::Routine DelayedComponentSwitch::switchAfter(float seconds) {
    co_await engine::seconds(seconds);
    ComponentSwitch::setEnabled(component, additionalComponents, enables_);
    if (disableThisWhenFinished) {
        setEnabled(false);
    }
}

}  // namespace posegame
