/*
 * Follows the game's screens and presses the button of each start screen. afterFrame refreshes the
 * transition flag and the current screen first, then decides on a tap from that state, so the two
 * watchers must stay ahead of the check.
 */
#include "app/PlayFlow.h"

#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "shell/screens/UIGameplay.h"
#include "shell/screens/UIStart.h"
#include "shell/screens/UITransition.h"

#include <cmath>
#include <string>

namespace app {

void PlayFlow::afterFrame() {
    watchTransition();
    watchScreen();
    auto* start = dynamic_cast<posegame::UIStart*>(screen_.get());
    // A screen first seen at 2.5 s of game time is tapped from 3.5 s on, or later if a transition
    // still covers it.
    if (start && !tapped_ && !transitionShown_ &&
        world_.time().time() - screenShownAt_ >= kTapAfterShown) {
        tapStartButton(*start);
    }
}

void PlayFlow::watchTransition() {
    bool shown = world_.findObjectOfType<posegame::UITransition>() != nullptr;
    if (shown != transitionShown_) {
        engine::Log::info(shown ? "transition covers the screen" : "transition done");
        transitionShown_ = shown;
    }
}

void PlayFlow::watchScreen() {
    posegame::GameManager* game = posegame::GameManager::Instance.get();
    posegame::UIManager* current = game ? game->getUi() : nullptr;
    // Staying on the same screen returns here, so the clock for the tap is not restarted each
    // frame.
    if (!current || current == screen_.get()) {
        return;
    }
    screen_ = current;
    screenShownAt_ = world_.time().time();
    tapped_ = false;
    engine::Log::info("screen shown: " + std::string(current->typeName()));
    if (dynamic_cast<posegame::UIGameplay*>(current) && game->getLoadedLevel()) {
        engine::Log::info("gameplay began: level " + std::to_string(game->levelIndex));
    }
}

void PlayFlow::tapStartButton(posegame::UIStart& screen) {
    // Set before the button is looked up, so a screen without one logs its error once and not
    // every frame.
    tapped_ = true;
    engine::Button* button = screen.sceneObject().getComponentInChildren<engine::Button>();
    engine::RectTransform* rect = button ? button->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        engine::Log::error("The start screen has no button to press");
        return;
    }
    // Added before the tap is played, so the log shows whether the tap really reached the button.
    button->onClick().addListener([] { engine::Log::info("start button clicked"); });
    engine::Vec2 point = rect->screenRect().center();
    engine::Log::info("tapping the start button at (" + std::to_string(std::lround(point.x)) +
                      ", " + std::to_string(std::lround(point.y)) + ")");
    engine::InputScript script;
    script.tap(0, point, 1);
    world_.service<engine::ScriptedInput>().play(std::move(script));
}

}  // namespace app
