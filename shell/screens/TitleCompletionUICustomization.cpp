/*
 * Writes the configured title into the level-complete screen's title text, or does nothing if that
 * text is absent.
 */
#include "shell/screens/TitleCompletionUICustomization.h"

#include "engine/ui/Text.h"
#include "shell/screens/UIComplete.h"

namespace posegame {

void TitleCompletionUICustomization::customize(UIComplete& ui) {
    if (engine::Text* text = ui.titleText.get()) {
        text->setText(title);
    }
}

}  // namespace posegame
