/*
 * Applies `shouldEnable` to `collider` each time this component is enabled.
 */
#include "authoring/SetColliderEnabled.h"

#include "authoring/ComponentSwitch.h"

namespace posegame {

void SetColliderEnabled::onEnable() {
    ComponentSwitch::setEnabled(collider, shouldEnable);
}

}  // namespace posegame
