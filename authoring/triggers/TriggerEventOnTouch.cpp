/*
 * Connects a touch-toggle handler when enabled and lets two flags choose which toggles reach
 * `listeners`.
 */
#include "authoring/triggers/TriggerEventOnTouch.h"

#include "authoring/triggers/LevelInput.h"

namespace posegame {

void TriggerEventOnTouch::onEnable() {
    // Without an InputManager nothing is connected, and the lookup isn't repeated until the next
    // enabling.
    if (InputManager* input = LevelInput::of(*this)) {
        // The lambda captures `this`, so the connection is kept for onDisable to cut.
        connection_ = input->touchToggleListeners.connect(
            [this](bool down, engine::Vec2) { handleTouchToggled(down); });
    }
}

void TriggerEventOnTouch::handleTouchToggled(bool touchDown) {
    if (touchDown ? notifyOfTouchDown : notifyOfTouchUp) {
        listeners.invoke();
    }
}

void TriggerEventOnTouch::describe(engine::TypeBuilder<TriggerEventOnTouch>& type) {
    type.field("listeners", &TriggerEventOnTouch::listeners)
        .field("notifyOfTouchDown", &TriggerEventOnTouch::notifyOfTouchDown)
        .field("notifyOfTouchUp", &TriggerEventOnTouch::notifyOfTouchUp);
}

}  // namespace posegame
