/*
 * Passes the whole collider list to ComponentSwitch to be enabled in one call.
 */
#include "authoring/activation/EnableCollider.h"

#include "authoring/activation/ComponentSwitch.h"

namespace posegame {

void EnableCollider::enableColliders() {
    ComponentSwitch::setEnabled(colliders, true);
}

}  // namespace posegame
