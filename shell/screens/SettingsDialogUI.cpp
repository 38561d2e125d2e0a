/*
 * Lets the base screen start finish, then makes the dialog box lower and switches the extra
 * button's object off. Either reference may be empty, and its step is then skipped.
 */
#include "shell/screens/SettingsDialogUI.h"

#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace posegame {

engine::Routine SettingsDialogUI::startScreen() {
    co_await UIManager::startScreen();
    if (engine::RectTransform* box = dialog.get()) {
        engine::Vec2 size = box->sizeDelta();
        // Only the height changes: a box of 600 by 900 becomes 600 by 720.
        box->setSizeDelta({size.x, size.y - kHeightReduction});
    }
    if (engine::Button* button = extraButton.get()) {
        button->sceneObject().setActive(false);
    }
    co_await engine::nextFrame();
}

void SettingsDialogUI::describe(engine::TypeBuilder<SettingsDialogUI>& type) {
    type.field("dialog", &SettingsDialogUI::dialog)
        .field("extraButton", &SettingsDialogUI::extraButton);
}

}  // namespace posegame
