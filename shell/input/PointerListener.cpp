/*
 * Invokes the event from update for as long as the pointer callbacks leave the pressed flag set.
 */
#include "shell/input/PointerListener.h"

namespace posegame {

void PointerListener::update() {
    if (pressed) {
        onTouchDown.invoke();
    }
}

void PointerListener::describe(engine::TypeBuilder<PointerListener>& type) {
    type.field("onTouchDown", &PointerListener::onTouchDown)
        .field("pressed", &PointerListener::pressed);
}

}  // namespace posegame
