/*
 * Brings levels into the scene and takes them out again, one at a time. A load settles the list in
 * force, then takes over a level already standing in the scene or makes one from a template, opens
 * its screen, saves progress and reports the start. Replacing a level goes through the reload
 * routines, which clear the screen and the level, wait a frame and load. The level, the lists and
 * the level number are fields of the controller, and a level's outcome returns to the controller's
 * handlers through passOn.
 */
#include "game/LevelLoader.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "game/GameManager.h"
#include "game/LevelProgress.h"
#include "game/ScreenNavigator.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "meta/packs/ObjectionableContent.h"
#include "publisher/adapter/ZORAManager.h"
#include "shell/feedback/AudioManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/input/InputManager.h"
#include "shell/level/Level.h"
#include "shell/level/LevelDefinitionList.h"
#include "shell/level/PlayerSkillTracker.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace posegame {

using engine::Log;

// Sets just the two candidates; the list in force changes when refreshLevels next picks from them.
void LevelLoader::chooseCompatibilityLists() {
    switch (game_.flags().compatibilityVersion) {
        case 1:
            game_.levelsA = game_.levelsAcompatibilityV1;
            game_.levelsB = game_.levelsBcompatibilityV1;
            break;
        case 0:
            game_.levelsA = game_.levelsAcompatibilityV0;
            game_.levelsB = game_.levelsBcompatibilityV0;
            break;
        default:
            break;
    }
}

void LevelLoader::refreshLevels() {
    LevelDefinitionList* before = game_.levels.get();
    game_.levels = game_.flags().abLevelOrder ? game_.levelsB : game_.levelsA;
    ZORAManager* adapter = ZORAManager::instance.get();
    // A missing adapter counts as the switch being off.
    if (!adapter || !adapter->IsShowLevel()) {
        game_.levels = game_.blackLevels;
        Log::info("服务器配置屏蔽关卡成功！！");
    }
    // Compared after both choices are made, so a list that stays in force is not initialised again
    // on each load.
    if (game_.levels.get() != before) {
        initializeLevels();
    }
}

void LevelLoader::initializeLevels() {
    LevelDefinitionList* list = game_.levels.get();
    if (list) {
        list->initialize();
        if (game_.shouldHideObjectionableContent()) {
            dropObjectionableContent(*list);
        }
    }
    // Counted after marked levels are dropped, so the maximum covers the levels that remain.
    game_.maxLevelIndex = list ? list->getLevelCount() : 0;
}

void LevelLoader::dropObjectionableContent(LevelDefinitionList& list) {
    auto isMarked = [](const engine::Ref<LevelDefinition>& definition) {
        const Level* prefab = definition ? definition->levelPrefab.get() : nullptr;
        return prefab && prefab->getComponent<ObjectionableContent>();
    };
    std::vector<engine::Ref<LevelDefinition>>& definitions = list.levelDefinitions;
    // all_of is true for an empty range, so the emptiness test keeps an empty list from being
    // reported as fully marked.
    if (!definitions.empty() && std::all_of(definitions.begin(), definitions.end(), isMarked)) {
        // An empty list would be built again, marked levels included.
        Log::error("Every level of the list '" + list.name() +
                   "' is marked ObjectionableContent; the list is kept as it is");
        return;
    }
    std::erase_if(definitions, isMarked);
    for (size_t position = 0; position < definitions.size(); ++position) {
        if (Level* prefab =
                definitions[position] ? definitions[position]->levelPrefab.get() : nullptr) {
            // Closes the gaps in the numbering: with levels 1, 2, 3 and 2 marked, the old 3 now
            // sits at position 1 and gets number 2. The number is written to the template, and
            // copyFromTemplate carries it to the instance.
            prefab->levelIndex = static_cast<int>(position) + 1;
        }
    }
}

void LevelLoader::load(Level* optionalLevelPrefab, int optionalLevelIndex) {
    if (game_.level) {
        throw std::logic_error("Attempting to load a level while one is already loaded");
    }
    // Must come before a template is chosen, because the lookup uses the list in force.
    refreshLevels();
    Level* standing = TransformUtils::findInScene<Level>(game_.world(), 1, false);
    // A level already marked for destruction may still be found, and must not be adopted. When a
    // standing level is adopted, the template and index passed in are ignored.
    if (standing && !standing->sceneObject().isPendingDestroy()) {
        adopt(*standing);
        loadedTemplate_.reset();
    } else {
        Level* prefab = chooseTemplate(optionalLevelPrefab, optionalLevelIndex);
        if (!prefab) {
            // The fallback runs a whole load of its own, screen and started event included, so
            // this one must stop here.
            fallBackToLevelOne();
            return;
        }
        // A level passed in as a template is loaded even if it asks to be skipped.
        if (!instantiate(*prefab, !optionalLevelPrefab)) {
            return;
        }
    }
    showLevelScreen();
    progress_.persist();
    game_.issueLevelStartedAnalyticsEvent();
    if (game_.flags().dynamicDifficulty) {
        PlayerSkillTracker::handleLevelLoaded(*game_.level);
    }
}

Level* LevelLoader::chooseTemplate(Level* optionalLevelPrefab, int optionalLevelIndex) const {
    if (optionalLevelPrefab) {
        return optionalLevelPrefab;
    }
    LevelDefinitionList* list = game_.levels.get();
    if (!list) {
        return nullptr;
    }
    // A negative index means none was asked for. An index the list has no level for falls back to
    // the current level number.
    Level* prefab = optionalLevelIndex >= 0 ? list->getLevel(optionalLevelIndex) : nullptr;
    return prefab ? prefab : list->getLevel(game_.levelIndex);
}

void LevelLoader::fallBackToLevelOne() {
    std::string missing = std::to_string(game_.levelIndex);
    Log::error("Level not found: " + missing);
    // Ends the recursion: a missing level 57 leads to one more try with level 1, and if that is
    // missing too, this throws.
    if (game_.levelIndex == 1) {
        throw std::runtime_error("Level " + missing + " not found.");
    }
    game_.levelIndex = 1;
    load(nullptr, -1);
}

bool LevelLoader::instantiate(Level& prefab, bool mayBeSkipped) {
    Log::info("Loading level " + std::to_string(game_.levelIndex));
    Level& instance = game_.world().service<engine::AssetLibrary>().instantiate(prefab);
    // Set before the skip test, since the events sent by skipLoaded take their context from the
    // loaded level.
    game_.level = &instance;
    loadedTemplate_ = &prefab;
    if (mayBeSkipped && instance.shouldLevelBeSkipped()) {
        skipLoaded();
        return false;
    }
    // Has to precede adopt, which passes the instance's level index on to the audio manager.
    copyFromTemplate(prefab, instance);
    adopt(instance);
    progress_.countLoad();
    return true;
}

void LevelLoader::skipLoaded() {
    Log::info("Skipping level because it demands to be skipped: " +
              std::to_string(game_.levelIndex));
    // Both events go out before the number rises: if level 7 asks to be skipped, they report 7,
    // then the number becomes 8 and the reload loads level 8.
    game_.issueLevelStartedAnalyticsEvent();
    game_.issueLevelCompletedAnalyticsEvent();
    ++game_.levelIndex;
    game_.startRoutine(reload(-1));
}

// The first three values are copied only when the template has them set, so otherwise the instance
// keeps its own. The level index is always taken over.
void LevelLoader::copyFromTemplate(const Level& prefab, Level& instance) {
    if (prefab.willInterceptCompletion) {
        instance.willInterceptCompletion = prefab.willInterceptCompletion;
    }
    if (prefab.willInterceptRestart) {
        instance.willInterceptRestart = prefab.willInterceptRestart;
    }
    if (prefab.specialLevelPackManager) {
        instance.specialLevelPackManager = prefab.specialLevelPackManager;
    }
    instance.levelIndex = prefab.levelIndex;
}

void LevelLoader::adopt(Level& loaded) {
    game_.level = &loaded;
    loaded.gameTransition = game_.gameTransition;
    ZORAManager* adapter = ZORAManager::instance.get();
    if (adapter) {
        adapter->levelIndex = game_.levelIndex;
    }
    if (InputManager* input = loaded.inputManager.get()) {
        input->supportMultiTouch = game_.supportMultiTouch;
        followPublisherPanels(*input, adapter);
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->loadedLevelIndex = loaded.levelIndex;
    }
    // The handler captures this loader, so the connection is kept for unload to cut.
    levelOutcome_ =
        loaded.outcomeReported.connect([this](const LevelOutcome& outcome) { passOn(outcome); });
}

void LevelLoader::followPublisherPanels(InputManager& input, ZORAManager* adapter) {
    if (!adapter) {
        return;
    }
    // Applies the present state at once; the connection below handles later switches.
    input.setEnabled(adapter->touchInputShown);
    engine::Ref<InputManager> reader(&input);
    adapter->touchInputSwitched.connect(input, [reader](bool shown) {
        if (InputManager* target = reader.get()) {
            target->setEnabled(shown);
        }
    });
}

void LevelLoader::passOn(const LevelOutcome& outcome) {
    switch (outcome.kind) {
        case LevelOutcome::Kind::Completed:
            game_.handleLevelComplete();
            break;
        case LevelOutcome::Kind::Failed:
            game_.handleLevelFailed(outcome.reason);
            break;
        case LevelOutcome::Kind::Skipped:
            game_.handleLevelSkipped();
            break;
        case LevelOutcome::Kind::AdvanceRequested:
            // The arguments ask for a transition, the next level number, the reward screen if one
            // is due, and an ad.
            game_.handleAdvanceLevel(true, true, true, true);
            break;
    }
}

void LevelLoader::showLevelScreen() {
    if (game_.gameStartUiPrefab && game_.showStartUIWhenLevelLoads) {
        game_.ui = &screens_.create(*game_.gameStartUiPrefab);
    } else {
        // Without a start screen, gameplay begins at once instead of waiting for the start button.
        game_.loadGameplay();
    }
}

void LevelLoader::unload() {
    Level* loaded = game_.level.get();
    if (!loaded) {
        return;
    }
    // The tracker is given the level, so this must happen before it is destroyed.
    if (game_.flags().dynamicDifficulty) {
        const LoveStoryLevelPackManager* story = LoveStoryLevelPackManager::Instance.get();
        bool isStoryLevel =
            loaded->isSpecialLevel && story && loaded->specialLevelPackManager == story;
        PlayerSkillTracker::handleLevelUnloaded(*loaded, isStoryLevel);
    }
    game_.world().destroy(loaded->sceneObject());
    levelOutcome_.disconnect();
    // Cleared at once, because load throws while this reference is set.
    game_.level.reset();
    Log::info("Unloading level " + std::to_string(game_.previouslyLoadedLevelIndex));
}

void LevelLoader::beginReload() {
    screens_.destroyCurrent();
    unload();
}

engine::Routine LevelLoader::reload(engine::Ref<Level> optionalLevelPrefab) {
    // The controller owns this loader, so both may be gone after the wait. The reference is a
    // local of the routine and is tested before any member is used.
    engine::Ref<GameManager> self(&game_);
    beginReload();
    co_await engine::nextFrame();
    if (self) {
        load(optionalLevelPrefab.get(), -1);
    }
}

engine::Routine LevelLoader::reload(int optionalLevelIndex) {
    engine::Ref<GameManager> self(&game_);
    beginReload();
    co_await engine::nextFrame();
    if (self) {
        load(nullptr, optionalLevelIndex);
    }
}

engine::Routine LevelLoader::reloadAt(int index) {
    engine::Ref<GameManager> self(&game_);
    beginReload();
    // Set before load runs, which with index -1 and no template looks up this number.
    game_.levelIndex = index;
    co_await engine::nextFrame();
    if (!self) {
        co_return;
    }
    load(nullptr, -1);
    // load returns early, before its own save, when the level asks to be skipped; this call covers
    // that case, with the number already raised by one.
    progress_.persist();
}

}  // namespace posegame
