#pragma once
// The pack tests' fixture: the level-screen fixture with special packs built in code (each
// level a plain template), a phone on which every pack placement is ready and watched, and a
// started game whose main list may hold a teaser in place of one of its levels.

#include "engine/assets/AssetLibrary.h"
#include "meta/packs/CoupleDancingLevelPackManager.h"
#include "meta/packs/LovePosesLevelPackManager.h"
#include "meta/packs/PoleDancingLevelPackManager.h"
#include "meta/packs/SpecialLevelDefinition.h"
#include "meta/store/UIStore.h"
#include "tests/meta/LevelScreenFixture.h"

#include <functional>
#include <string>

namespace posegame::testing {

/// A phone of channel "huawei" with the story-and-love switch on, on which the level screens'
/// and the packs' placements are all ready and watched.
inline constexpr const char* kPackPhone = R"({"channel": "huawei",
    "gameConfig": {"values": {"mggq": "1", "lawd": "1"}},
    "ads": {"level_win": {}, "extra_win": {}, "game_win": {}, "restart_game": {},
            "pass_mfzs": {}, "game_fail": {}, "skin_mfzs": {}, "mission_mfzs": {},
            "buff_mfzs": {}, "box_mfzs": {}}})";

class PackFixture : public LevelScreenFixture {
protected:
    using Tab = UIStore::LevelPackSelection;

    /// A pack manager T named `name` of `count` levels ("<name> 1"...), created active (its
    /// set-up runs) with the keys "<name>Current" and "<name>Claimed"; not started yet.
    template <class T>
    T& makePack(const std::string& name, int count, Tab tab = Tab::PoleDancing,
                bool unlockRemaining = false) {
        engine::SceneObject& object = world.createObject(name);
        object.setActive(false);
        auto& list = object.addComponent<LevelDefinitionList>();
        for (int i = 1; i <= count; ++i) {
            engine::SceneObject& entry =
                world.createObject(name + " entry " + std::to_string(i), &object.transform());
            entry.addComponent<SpecialLevelDefinition>().levelPrefab =
                &makeTemplate(name + " " + std::to_string(i));
        }
        T& pack = object.addComponent<T>();
        pack.name = name;
        pack.currentLevelIndexPrefKey = name + "Current";
        pack.claimedLevelIndexPrefKey = name + "Claimed";
        pack.levelDefinitionList = &list;
        pack.storeSelection = tab;
        pack.unlockRemainingIfLessThan3Left = unlockRemaining;
        object.setActive(true);
        return pack;
    }

    /// The game at level `index` on the pack phone, as LevelScreenFixture::startAt, with a
    /// plain store template, the shipped offer screen and the "LatinMusic" sound; `setUp` runs
    /// on the controller before it starts (to put a teaser in the lists).
    GameManager& startGame(int index, const std::function<void(GameManager&)>& setUp = {}) {
        prefs().setInt("LevelIndex", index);
        prefs().setInt("prAppFirstLaunch", 0);
        usePhone(kPackPhone);
        coins = &world.createObject("CurrencyManager").addComponent<CurrencyManager>();
        makeAudio({"SuddenReward", "applyingMore", "Fail", "ChestUnlock", "LatinMusic"});
        GameManager& game = makeGame(4);
        makeAdapter();
        auto& library = world.service<engine::AssetLibrary>();
        game.gameCompleteUiPrefab =
            library.loadTemplate("ui/complete").getComponent<BlendShapeCompleteUI>();
        game.gameOverUiPrefab =
            library.loadTemplate("ui/game-over").getComponent<BlendShapeGameOverUI>();
        game.specialLevelAdUI =
            library.loadTemplate("ui/pack-offer").getComponent<SpecialLevelAdUI>();
        game.storeUiPrefab = &makeTemplate<UIStore>("Store");
        if (setUp) {
            setUp(game);
        }
        world.frames(70);
        return game;
    }

    /// Level `position` (1-based, at most 2) of every main list becomes `teaser`.
    void putInLists(GameManager& game, int position, Level& teaser) {
        for (LevelDefinitionList* list :
             {game.levelsA.get(), game.levelsB.get(), game.blackLevels.get()}) {
            list->getLevels();
            list->levelDefinitions[static_cast<size_t>(position - 1)]->levelPrefab = &teaser;
        }
    }

    /// Wins the loaded level, taps continue on its complete screen and lets the next screen or
    /// level come.
    void winAndContinue(GameManager& game) {
        BlendShapeCompleteUI& screen = win(game);
        world.frames(5);
        screen.handleAdvanceLevelClick();
        world.frames(70);
    }

    /// Loads the pack's level `index` (0-based) as the store does, and lets it start.
    void playPackLevel(GameManager& game, SpecialLevelPackManager& pack, int index) {
        game.transitionToNextLevel(true, true, pack.levelTemplate(index));
        world.frames(70);
    }
};

}  // namespace posegame::testing
