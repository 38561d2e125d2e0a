/*
 * Passes a pointer click on to the onClick event, provided the button is interactable, enabled and
 * active at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Button::describe(TypeBuilder<Button>& type) {
    type.field("interactable", &Button::interactable_).field("onClick", &Button::onClick_);
    type.method("setInteractable", &Button::setInteractable);
}

void Button::onPointerClick(const PointerEvent&) {
    if (isInteractable()) {
        onClick_.invoke();
    }
}

}  // namespace engine
