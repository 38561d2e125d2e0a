/*
 * Reports a level skip to the game manager when clicked, then hides the button, even if no manager
 * exists.
 */
#include "gameplay/ContinueButtonBehavior.h"

#include "engine/ui/Button.h"
#include "shell/GameManager.h"

namespace posegame {

void ContinueButtonBehavior::handleButtonClicked(engine::Button& button) {
    if (GameManager* game = GameManager::Instance.get()) {
        game->handleLevelSkipped();
    }
    button.sceneObject().setActive(false);
}

}  // namespace posegame
