/*
 * Sets a group of scene objects to the state fixed at construction, then optionally disables
 * itself.
 */
#include "authoring/activation/GameObjectSwitch.h"

#include "authoring/activation/ComponentSwitch.h"

namespace posegame {

void GameObjectSwitch::switchObjects() {
    ComponentSwitch::setActive(obj, additionalObjects, activates_);
    if (autoDistableThisComponentRightAfterBecomingEnabled) {
        setEnabled(false);
    }
}

}  // namespace posegame
