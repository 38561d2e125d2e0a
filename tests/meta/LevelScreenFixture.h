#pragma once
// The level-screen tests' fixture: a started game (the real publisher adapter on a phone
// stand-in) with the coin balance, the sounds the screens play, and the shipped complete and
// game-over templates.

#include "engine/assets/AssetLibrary.h"
#include "engine/ui/Text.h"
#include "meta/screens/BlendShapeCompleteUI.h"
#include "meta/screens/BlendShapeGameOverUI.h"
#include "shell/coins/CurrencyManager.h"
#include "tests/shell/ScreenFixture.h"

#include <string>
#include <vector>

namespace posegame::testing {

/// A phone of channel "huawei" on which every placement of the level screens is ready and
/// watched, except the story's.
inline constexpr const char* kLevelPhone = R"({"channel": "huawei",
    "gameConfig": {"values": {"mggq": "1"}},
    "ads": {"level_win": {}, "extra_win": {}, "game_win": {}, "restart_game": {},
            "pass_mfzs": {}}})";
/// The same on the oppo channel.
inline constexpr const char* kLevelOppoPhone = R"({"channel": "oppo",
    "gameConfig": {"values": {"mggq": "1"}},
    "ads": {"level_win": {}, "extra_win": {}, "game_win": {}, "restart_game": {},
            "pass_mfzs": {}}})";

class LevelScreenFixture : public ScreenFixture {
protected:
    /// The game at level `index` (the preference) on the phone `json`, its level loaded and in
    /// play.
    GameManager& startAt(int index, int levelCount = 3, const std::string& json = kLevelPhone) {
        prefs().setInt("LevelIndex", index);
        prefs().setInt("prAppFirstLaunch", 0);
        usePhone(json);
        coins = &world.createObject("CurrencyManager").addComponent<CurrencyManager>();
        makeAudio({"SuddenReward", "applyingMore", "Fail", "ChestUnlock"});
        GameManager& game = makeGame(levelCount);
        makeAdapter();
        auto& library = world.service<engine::AssetLibrary>();
        game.gameCompleteUiPrefab =
            library.loadTemplate("ui/complete").getComponent<BlendShapeCompleteUI>();
        game.gameOverUiPrefab =
            library.loadTemplate("ui/game-over").getComponent<BlendShapeGameOverUI>();
        sink = &game.sceneObject().addComponent<RecordingSink>();
        world.frames(70);  // the opening transition is gone, the level in play
        return game;
    }

    /// Wins the loaded level and gives the complete screen, started.
    BlendShapeCompleteUI& win(GameManager& game) {
        game.handleLevelComplete();
        world.frame();
        auto* screen = dynamic_cast<BlendShapeCompleteUI*>(game.getUi());
        if (!screen) {
            throw std::logic_error("no complete screen");
        }
        return *screen;
    }

    /// Objects named `name` in the scene, not being destroyed.
    int countNamed(const std::string& name) const {
        int count = 0;
        for (const auto& root : world.roots()) {
            count += countBelow(*root, name);
        }
        return count;
    }
    static bool shown(const engine::Component* component) {
        return component && component->sceneObject().activeSelf();
    }

    CurrencyManager* coins = nullptr;
    RecordingSink* sink = nullptr;

private:
    static int countBelow(const engine::SceneObject& node, const std::string& name) {
        int count = node.name() == name && !node.isPendingDestroy();
        for (const auto& child : node.children()) {
            count += countBelow(*child, name);
        }
        return count;
    }
};

}  // namespace posegame::testing
