/*
 * At start, switches `objectToDisable` inactive through the shared ComponentSwitch helper.
 */
#include "authoring/DisableObject.h"

#include "authoring/ComponentSwitch.h"

namespace posegame {

void DisableObject::start() {
    ComponentSwitch::setActive(objectToDisable, false);
}

}  // namespace posegame
