/*
 * Writes `title` over the text the complete screen inherits, and does nothing when that text is
 * not set.
 */
#include "meta/screens/TitleCompletionUICustomization.h"

#include "engine/ui/Text.h"
#include "meta/screens/BlendShapeCompleteUI.h"

namespace posegame {

void TitleCompletionUICustomization::customize(BlendShapeCompleteUI& ui) {
    if (engine::Text* text = ui.titleText.get()) {
        text->setText(title);
    }
}

}  // namespace posegame
