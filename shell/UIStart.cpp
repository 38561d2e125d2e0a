/*
 * Extends the common screen start by writing the game's name into the title. The base routine is
 * awaited to its end first, and a missing title or GameManager merely skips the text.
 */
#include "shell/UIStart.h"

#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"

namespace posegame {

engine::Routine UIStart::startScreen() {
    co_await UIManager::startScreen();
    engine::Text* title = titleText.get();
    GameManager* game = GameManager::Instance.get();
    if (title && game) {
        title->setText(game->gameName);
    }
    co_await engine::nextFrame();
}

void UIStart::describe(engine::TypeBuilder<UIStart>& type) {
    type.field("titleText", &UIStart::titleText);
}

}  // namespace posegame
