/*
 * Replaces the game-over title, even with an empty `title`; a screen without the text is left
 * alone.
 */
#include "meta/screens/SetTitleFailUICutomization.h"

#include "engine/ui/Text.h"
#include "meta/screens/BlendShapeGameOverUI.h"

namespace posegame {

void SetTitleFailUICutomization::customize(BlendShapeGameOverUI& ui) {
    if (engine::Text* text = ui.titleText.get()) {
        text->setText(title);
    }
}

}  // namespace posegame
