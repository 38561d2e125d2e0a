#pragma once
// The VIP track's and the store's tests' fixture: a started game on a phone whose claim,
// boost and interstitial placements are ready and watched, the shipped VIP, store and in-level
// templates, and a VIP track of reward levels built in code.

#include "engine/assets/AssetLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/rewards/RewardDefinition.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/VIPRewardUI.h"
#include "meta/store/UIStore.h"
#include "tests/meta/LevelScreenFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace posegame::testing {

/// Channel "huawei" with the normal level lists; the VIP track's placements, the level-complete
/// ones and the store's are ready and watched; "lawd" as given.
inline std::string vipPhone(bool lawd = false) {
    return std::string(R"({"channel": "huawei",
    "gameConfig": {"values": {"mggq": "1", "lawd": ")") +
           (lawd ? "1" : "0") + R"("}},
    "ads": {"level_win": {}, "gift_mfzs": {}, "fast_mfzs": {}, "game_fail": {}, "pass_mfzs": {},
            "restart_game": {}}})";
}

class VipFixture : public LevelScreenFixture {
protected:
    /// A VIP track (created before the game starts) whose reward i is level template
    /// "VIP i+1", due once the level number passes `requiredLevels[i]`.
    RewardManager& makeTrack(const std::vector<int>& requiredLevels) {
        engine::SceneObject& object = world.createObject("RewardManager");
        auto& track = object.addComponent<RewardManager>();
        std::vector<Level*> prefabs;
        for (size_t i = 0; i < requiredLevels.size(); ++i) {
            prefabs.push_back(&makeTemplate("VIP " + std::to_string(i + 1)));
        }
        LevelDefinitionList& list = makeList("VIP Rewards", {}, &object.transform());
        for (size_t i = 0; i < prefabs.size(); ++i) {
            std::string name = std::to_string(i + 1);
            auto& reward = world.createObject("VIP Reward " + name, &list.transform())
                               .addComponent<RewardDefinition>();
            reward.levelPrefab = prefabs[i];
            reward.requiredLevelIndex = requiredLevels[i];
            reward.sprite = "ui/vip-" + name;
            reward.title = "Dancer " + name;
            reward.rewardScenePrefab =
                &makeTemplate<engine::RectTransform>("VIP Scene " + name).sceneObject();
        }
        track.levelDefinitionList = &list;
        return track;
    }

    /// The game at level `index` with the track `requiredLevels` at `percentage` (stored
    /// before it starts), the shipped VIP and store screens as the controller's templates.
    GameManager& startWithTrack(int index, const std::vector<int>& requiredLevels,
                                float percentage = 0, bool lawd = false, int levelCount = 3) {
        prefs().setFloat("PRCurrentRewardPrc", percentage);
        prefs().setFloat("PRPreviousRewardPrc", percentage);
        track = &makeTrack(requiredLevels);
        GameManager& game = startAt(index, levelCount, vipPhone(lawd));
        auto& library = world.service<engine::AssetLibrary>();
        game.rewardUiPrefab = library.loadTemplate("ui/vip-reward").getComponent<VIPRewardUI>();
        game.storeUiPrefab = library.loadTemplate("ui/store").getComponent<UIStore>();
        return game;
    }

    /// Advances the main level as the complete screen's continue does and gives the VIP
    /// screen it opens, started (nullptr when none opened).
    VIPRewardUI* advance(GameManager& game) {
        game.handleAdvanceLevel(true, true, true, true);
        world.frame();
        return dynamic_cast<VIPRewardUI*>(game.getUi());
    }

    /// A tap on `button`: its click, as the template wires it.
    static void press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick().invoke();
    }
    static bool showing(const engine::Ref<engine::Button>& button) {
        return button && button->sceneObject().activeSelf();
    }
    void runSeconds(float seconds) { world.frames(static_cast<int>(std::lround(seconds * 60))); }

    RewardManager* track = nullptr;
};

}  // namespace posegame::testing
