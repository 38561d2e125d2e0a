/*
 * Hands the whole `colliders` list to ComponentSwitch for enabling.
 */
#include "authoring/EnableCollider.h"

#include "authoring/ComponentSwitch.h"

namespace posegame {

void EnableCollider::enableColliders() {
    ComponentSwitch::setEnabled(colliders, true);
}

}  // namespace posegame
