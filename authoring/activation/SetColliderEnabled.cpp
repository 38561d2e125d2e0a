/*
 * Applies a configured on or off state to one collider.
 */
#include "authoring/activation/SetColliderEnabled.h"

#include "authoring/activation/ComponentSwitch.h"

namespace posegame {

void SetColliderEnabled::onEnable() {
    ComponentSwitch::setEnabled(collider, shouldEnable);
}

}  // namespace posegame
