/*
 * Compares the point's touch flag with the last one seen, once per update, and turns a change into
 * an event if that direction is switched on.
 */
#include "gameplay/guidepoints/components/TriggerEventOnGuidePointTouch.h"

namespace posegame {

void TriggerEventOnGuidePointTouch::update() {
    const GuidePoint* point = guidePoint.get();
    if (!point || point->isTouchDown == lastTouchDownState) {
        return;
    }
    // Stored before the switches are read, so a change whose switch is off is used up and not
    // reported later.
    lastTouchDownState = point->isTouchDown;
    if (lastTouchDownState ? notifyOnTouchDown : notifyOnTouchUp) {
        listeners.invoke();
    }
}

void TriggerEventOnGuidePointTouch::describe(
    engine::TypeBuilder<TriggerEventOnGuidePointTouch>& type) {
    type.field("listeners", &TriggerEventOnGuidePointTouch::listeners)
        .field("notifyOnTouchDown", &TriggerEventOnGuidePointTouch::notifyOnTouchDown)
        .field("notifyOnTouchUp", &TriggerEventOnGuidePointTouch::notifyOnTouchUp)
        .field("guidePoint", &TriggerEventOnGuidePointTouch::guidePoint)
        .field("lastTouchDownState", &TriggerEventOnGuidePointTouch::lastTouchDownState);
}

}  // namespace posegame
