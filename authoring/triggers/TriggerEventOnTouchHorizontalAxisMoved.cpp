/*
 * Subscribes to touch movement on enabling, passing on only the first vector, the delta; without
 * an InputManager nothing is connected.
 */
#include "authoring/triggers/TriggerEventOnTouchHorizontalAxisMoved.h"

#include "authoring/triggers/LevelInput.h"

namespace posegame {

void TriggerEventOnTouchHorizontalAxisMoved::onEnable() {
    if (InputManager* input = LevelInput::of(*this)) {
        connection_ = input->touchMovementListeners.connect(
            [this](engine::Vec2 delta, engine::Vec2) { handleTouchMoved(delta); });
    }
}

}  // namespace posegame
