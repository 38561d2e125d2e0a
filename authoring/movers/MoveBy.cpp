/*
 * Shifts an object each time the component is enabled, through KitTween::moveBy.
 */
#include "authoring/movers/MoveBy.h"

#include "authoring/KitTarget.h"
#include "authoring/movers/KitTween.h"

namespace posegame {

void MoveBy::onEnable() {
    if (engine::Transform* moved = KitTarget::get(movedObject, *this, "movedObject")) {
        // The handle is dropped, so disabling below cannot stop the tween. With a duration of 0,
        // two enablings with `moveBy` x = 2 take x from 1 to 5.
        KitTween::moveBy(*moved, moveBy, duration, ease);
    }
    if (disableThisRightAway) {
        setEnabled(false);
    }
}

void MoveBy::describe(engine::TypeBuilder<MoveBy>& type) {
    type.field("movedObject", &MoveBy::movedObject)
        .field("moveBy", &MoveBy::moveBy)
        .field("duration", &MoveBy::duration)
        .field("ease", &MoveBy::ease)
        .field("disableThisRightAway", &MoveBy::disableThisRightAway);
}

}  // namespace posegame
