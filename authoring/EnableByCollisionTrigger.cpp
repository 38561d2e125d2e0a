/*
 * Enables `component` on every trigger entry, whichever collider it was.
 */
#include "authoring/EnableByCollisionTrigger.h"

#include "authoring/ComponentSwitch.h"

namespace posegame {

void EnableByCollisionTrigger::onTriggerEnter(engine::Collider&) {
    ComponentSwitch::setEnabled(component, true);
}

}  // namespace posegame
