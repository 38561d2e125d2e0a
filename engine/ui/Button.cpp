#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(const PointerEvent&) {
    if (isInteractable()) {
        onClick_.invoke();
    }
}

}  // namespace engine
