/*
 * Hands the one-time deactivation of a referenced scene object to ComponentSwitch.
 */
#include "authoring/activation/DisableObject.h"

#include "authoring/activation/ComponentSwitch.h"

namespace posegame {

void DisableObject::start() {
    ComponentSwitch::setActive(objectToDisable, false);
}

}  // namespace posegame
