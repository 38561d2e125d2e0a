/*
 * Overwrites the plane's scale once per enable; nothing here restores the former value on disable,
 * and a missing plane is reported.
 */
#include "gameplay/guidepoints/components/SetTouchPlaneMovementScale.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetTouchPlaneMovementScale::onEnable() {
    if (TouchPlane* target = plane.get()) {
        target->movementScale = movementScale;
    } else {
        reportMissing(*this, "plane");
    }
}

void SetTouchPlaneMovementScale::describe(engine::TypeBuilder<SetTouchPlaneMovementScale>& type) {
    type.field("plane", &SetTouchPlaneMovementScale::plane)
        .field("movementScale", &SetTouchPlaneMovementScale::movementScale);
}

}  // namespace posegame
