/*
 * Turns a trigger entry into enabling one component, without looking at the entering collider.
 */
#include "authoring/activation/EnableByCollisionTrigger.h"

#include "authoring/activation/ComponentSwitch.h"

namespace posegame {

void EnableByCollisionTrigger::onTriggerEnter(engine::Collider&) {
    ComponentSwitch::setEnabled(component, true);
}

}  // namespace posegame
