/*
 * Extends the common screen start with the game's title, taken from the controller that created
 * the screen.
 */
#include "shell/screens/UIStart.h"

#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"
#include "shell/screens/GameFlow.h"

namespace posegame {

engine::Routine UIStart::startScreen() {
    co_await UIManager::startScreen();
    engine::Text* title = titleText.get();
    // Read after the await, so the references reflect what still exists then; without a title or
    // controller the template's text stays.
    GameFlow* flow = game.get();
    if (title && flow) {
        title->setText(flow->getGameName());
    }
    co_await engine::nextFrame();
}

void UIStart::describe(engine::TypeBuilder<UIStart>& type) {
    type.field("titleText", &UIStart::titleText);
}

}  // namespace posegame
