/*
 * Waits in a routine, then applies the active state the derived class chose.
 */
#include "authoring/timed/DelayedObjectSwitch.h"

#include "authoring/activation/ComponentSwitch.h"
#include "engine/routine/Waits.h"

namespace posegame {

void DelayedObjectSwitch::onEnable() {
    startRoutine(switchAfter(delay));
}

engine::Routine DelayedObjectSwitch::switchAfter(float seconds) {
    co_await engine::seconds(seconds);
    // The reference is read after the wait, so reassigning it meanwhile changes which object is
    // switched.
    ComponentSwitch::setActive(gameObject, activates_);
}

}  // namespace posegame
