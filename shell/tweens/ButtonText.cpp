/*
 * Polls the parent button each frame and recolours the label only when the button's state changes.
 */
#include "shell/tweens/ButtonText.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace posegame {

void ButtonText::start() {
    button = sceneObject().getComponentInParent<engine::Button>();
    text = getComponent<engine::Text>();
    if (engine::Text* label = text.get()) {
        originalColor = label->color();
    }
}

void ButtonText::update() {
    engine::Button* owner = button.get();
    engine::Text* label = text.get();
    if (!owner || !label || owner->interactable() == interactable) {
        return;
    }
    interactable = owner->interactable();
    // Computed from the colour saved at the start, so repeated switches don't compound: 0.8 goes
    // to 0.4 and back to 0.8.
    label->setColor(originalColor.withAlpha(interactable ? originalColor.a : originalColor.a / 2));
}

}  // namespace posegame
