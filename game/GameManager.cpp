#include "game/GameManager.h"

#include "shell/feedback/AudioManager.h"
#include "shell/input/InputManager.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/packs/LovePosesLevelPackManager.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "meta/packs/PoleDancingLevelPackManager.h"
#include "meta/packs/SpecialLevelAdUI.h"
#include "meta/packs/SpecialLevelPackManager.h"
#include "meta/rewards/RequestReview.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/VIPRewardUI.h"
#include "meta/store/UIStore.h"
#include "publisher/adapter/ZORAManager.h"
#include "publisher/analytics/AnalyticsHelper.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/flags/GamePreferences.h"
#include "shell/level/Level.h"
#include "shell/level/LevelDefinitionList.h"
#include "shell/level/PlayerSkillTracker.h"
#include "shell/screens/UIComplete.h"
#include "shell/screens/UIGameplay.h"
#include "shell/screens/UIModalTextDialog.h"
#include "shell/screens/UITransition.h"
#include "shell/utils/TransformUtils.h"

#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace posegame {

using engine::Log;

namespace {

constexpr int kTargetFrameRate = 60;
// A level number above this at the first launch of this build comes from an older build.
constexpr int kUpgradeLevelThreshold = 2;
constexpr int kUpgradeChallengeThreshold = 67;
constexpr int kUpgradeResumeLevel = 68;
constexpr int kExcessiveFailuresInARow = 2;

const char* boolText(bool value) {
    return value ? "True" : "False";
}

std::string number(int value) {
    return std::to_string(value);
}

}  // namespace

void GameManager::awake() {
    Instance = this;
    int stored = GamePreferences::of(world()).getInt(LEVEL_INDEX_KEY, levelIndex);
    if (stored < 1) {
        Log::warning("Stored level index " + number(stored) +
                     " is not a level number: starting at level 1");
        stored = 1;
    }
    levelIndex = stored;
}

template <class Screen>
Screen& GameManager::createScreen(Screen& screenTemplate) {
    Screen& screen = world().service<engine::AssetLibrary>().instantiate(screenTemplate);
    screen.game = this;
    return screen;
}

void GameManager::adoptLevel(Level& loaded) {
    level = &loaded;
    loaded.gameTransition = gameTransition;
    if (InputManager* input = loaded.inputManager.get()) {
        input->supportMultiTouch = supportMultiTouch;
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->loadedLevelIndex = loaded.levelIndex;
    }
    levelOutcome_ = loaded.outcomeReported.connect(
        [this](const LevelOutcome& outcome) { handleLevelOutcome(outcome); });
}

void GameManager::handleLevelOutcome(const LevelOutcome& outcome) {
    switch (outcome.kind) {
        case LevelOutcome::Kind::Completed:
            handleLevelComplete();
            break;
        case LevelOutcome::Kind::Failed:
            handleLevelFailed(outcome.reason);
            break;
        case LevelOutcome::Kind::Skipped:
            handleLevelSkipped();
            break;
    }
}

void GameManager::setNumberOfLevelFailsInARow(int count) {
    numberOfLevelFailsInARow = count;
    PlayerSkillTracker::numberOfLevelFailsInARow = count;
}

void GameManager::start() {
    migrateFirstLaunch();
    chooseCompatibilityLists();
    switchLogging();
    auto& tweens = world().service<engine::TweenManager>();
    tweens.setSafeMode(true);
    tweens.setLogLevel(engine::LogLevel::Error);
    auto& input = world().service<engine::Input>();
    input.setSimulateMouseWithTouches(true);
    input.setMultiTouchEnabled(multiTouchEnabled);
    world().time().setTargetFrameRate(kTargetFrameRate);
    collectAnalyticsHelpers();
    refreshLevels();
    if (LevelDefinitionList* list = levels.get()) {
        list->initialize();
    }
    maxLevelIndex = levels ? levels->getLevelCount() : 0;
    Log::info("GameManager.Start() level index: " + number(levelIndex) +
              " load level on start:  " + boolText(loadLevelOnStart));
    if (loadLevelOnStart) {
        openGame();
    }
    initialized = true;
}

FeatureFlags& GameManager::flags() const {
    if (FeatureFlags* found = FeatureFlags::Instance.get()) {
        return *found;
    }
    throw std::logic_error("The game scene has no FeatureFlags");
}

void GameManager::migrateFirstLaunch() {
    FeatureFlags& featureFlags = flags();
    if (!featureFlags.firstLaunch) {
        return;
    }
    if (levelIndex > kUpgradeLevelThreshold) {
        featureFlags.setCompatibilityVersion(0);
        if (levelIndex > kUpgradeChallengeThreshold) {
            levelIndex = kUpgradeResumeLevel;
            if (ChallengesLevelPackManager* challenges =
                    ChallengesLevelPackManager::Instance.get()) {
                challenges->addExclamationMark();
            }
        }
    }
    featureFlags.acknowledgeFirstLaunch();
}

void GameManager::chooseCompatibilityLists() {
    switch (flags().compatibilityVersion) {
        case 1:
            levelsA = levelsAcompatibilityV1;
            levelsB = levelsBcompatibilityV1;
            break;
        case 0:
            levelsA = levelsAcompatibilityV0;
            levelsB = levelsBcompatibilityV0;
            break;
        default:
            break;
    }
}

void GameManager::switchLogging() {
    bool enabled = flags().debugLoggingEnabled;
    Log::info(std::string("Starting GameManager. Logging enabled: ") + boolText(enabled));
    if (!enabled) {
        Log::setEnabled(false);
    }
}

void GameManager::collectAnalyticsHelpers() {
    for (AnalyticsHelper* sink : getComponents<AnalyticsHelper>()) {
        analyticsHelpers.emplace_back(sink);
    }
    Log::info("Found analytics helpers: " + number(static_cast<int>(analyticsHelpers.size())));
}

void GameManager::openGame() {
    if (!gameTransition) {
        Log::error("GameManager has no gameTransition: loading the level without a transition");
        startRoutine(reloadLevel());
        return;
    }
    UITransition& transition = createScreen(*gameTransition);
    transition.transitionInDuration = 0;
    transition.color = gameOpenTransitionColor;
    transition.transition(reloadLevel());
}

Level* GameManager::getLoadedLevel() const {
    return level.get();
}

UIManager* GameManager::getUi() const {
    return ui.get();
}

bool GameManager::isSpecialLevelLoaded() const {
    return level && level->isSpecialLevel;
}

std::string GameManager::getSpecialLevelPackName() const {
    return level ? level->specialLevelPackName : std::string();
}

void GameManager::refreshLevels() {
    LevelDefinitionList* before = levels.get();
    levels = flags().abLevelOrder ? levelsB : levelsA;
    ZORAManager* adapter = ZORAManager::instance.get();
    if (!adapter || !adapter->IsShowLevel()) {
        levels = blackLevels;
        Log::info("服务器配置屏蔽关卡成功！！");
    }
    if (levels.get() != before) {
        if (LevelDefinitionList* list = levels.get()) {
            list->initialize();
        }
        maxLevelIndex = levels ? levels->getLevelCount() : 0;
    }
}

void GameManager::loadLevel(Level* optionalLevelPrefab, int optionalLevelIndex) {
    if (level) {
        throw std::logic_error("Attempting to load a level while one is already loaded");
    }
    refreshLevels();
    Level* standing = TransformUtils::findInScene<Level>(world(), 1, false);
    if (standing && !standing->sceneObject().isPendingDestroy()) {
        adoptLevel(*standing);
        loadedTemplate_.reset();
    } else {
        Level* prefab = chooseTemplate(optionalLevelPrefab, optionalLevelIndex);
        if (!prefab) {
            Log::error("Level not found: " + number(levelIndex));
            if (levelIndex != 1) {
                levelIndex = 1;
                loadLevel(nullptr, -1);
                return;
            }
            throw std::runtime_error("Level " + number(levelIndex) + " not found.");
        }
        Log::info("Loading level " + number(levelIndex));
        Level& instance = world().service<engine::AssetLibrary>().instantiate(*prefab);
        level = &instance;
        loadedTemplate_ = prefab;
        if (!optionalLevelPrefab && instance.shouldLevelBeSkipped()) {
            skipLoadedLevel();
            return;
        }
        copyFromTemplate(*prefab, instance);
        adoptLevel(instance);
        if (levelIndex != previouslyLoadedLevelIndex) {
            previouslyLoadedLevelIndex = levelIndex;
            setNumberOfLevelFailsInARow(0);
        }
    }
    showLevelScreen();
    persistLevelIndex();
    issueLevelStartedAnalyticsEvent();
    if (flags().dynamicDifficulty) {
        PlayerSkillTracker::handleLevelLoaded(*level);
    }
}

Level* GameManager::chooseTemplate(Level* optionalLevelPrefab, int optionalLevelIndex) {
    if (optionalLevelPrefab) {
        return optionalLevelPrefab;
    }
    LevelDefinitionList* list = levels.get();
    if (!list) {
        return nullptr;
    }
    Level* prefab = optionalLevelIndex >= 0 ? list->getLevel(optionalLevelIndex) : nullptr;
    return prefab ? prefab : list->getLevel(levelIndex);
}

void GameManager::skipLoadedLevel() {
    Log::info("Skipping level because it demands to be skipped: " + number(levelIndex));
    issueLevelStartedAnalyticsEvent();
    issueLevelCompletedAnalyticsEvent();
    ++levelIndex;
    startRoutine(reloadLevel());
}

void GameManager::copyFromTemplate(const Level& prefab, Level& instance) {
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

void GameManager::showLevelScreen() {
    if (gameStartUiPrefab && showStartUIWhenLevelLoads) {
        ui = &createScreen(*gameStartUiPrefab);
    } else {
        loadGameplay();
    }
}

void GameManager::persistLevelIndex() {
    engine::Preferences& store = GamePreferences::of(world());
    store.setInt(LEVEL_INDEX_KEY, levelIndex);
    store.save();
}

void GameManager::unloadLevel() {
    Level* loaded = level.get();
    if (!loaded) {
        return;
    }
    if (flags().dynamicDifficulty) {
        const LoveStoryLevelPackManager* story = LoveStoryLevelPackManager::Instance.get();
        bool isStoryLevel =
            loaded->isSpecialLevel && story && loaded->specialLevelPackManager == story;
        PlayerSkillTracker::handleLevelUnloaded(*loaded, isStoryLevel);
    }
    world().destroy(loaded->sceneObject());
    levelOutcome_.disconnect();
    level.reset();
    Log::info("Unloading level " + number(previouslyLoadedLevelIndex));
}

void GameManager::beginReload() {
    if (UIManager* screen = ui.get()) {
        world().destroy(screen->sceneObject());
    }
    ui.reset();
    unloadLevel();
}

engine::Routine GameManager::reloadLevel(engine::Ref<Level> optionalLevelPrefab) {
    engine::Ref<GameManager> self(this);
    beginReload();
    co_await engine::nextFrame();
    if (self) {
        loadLevel(optionalLevelPrefab.get(), -1);
    }
}

engine::Routine GameManager::reloadLevel(int optionalLevelIndex) {
    engine::Ref<GameManager> self(this);
    beginReload();
    co_await engine::nextFrame();
    if (self) {
        loadLevel(nullptr, optionalLevelIndex);
    }
}

void GameManager::hideCurrentScreen() {
    if (UIManager* screen = ui.get()) {
        screen->hideAndDestroy();
    }
    ui.reset();
}

void GameManager::loadGameplay() {
    showGameplayUi();
    if (Level* loaded = level.get()) {
        loaded->startLevel();
    }
}

UIGameplay* GameManager::showGameplayUi() {
    hideCurrentScreen();
    if (!gameplayUiPrefab) {
        Log::error("GameManager has no gameplayUiPrefab: the level plays without its screen");
        return nullptr;
    }
    UIGameplay& screen = createScreen(*gameplayUiPrefab);
    ui = &screen;
    return &screen;
}

void GameManager::handleLevelStarted() {
    hideCurrentScreen();
    loadGameplay();
}

void GameManager::handleLevelFailed(const std::string& reason) {
    setNumberOfLevelFailsInARow(numberOfLevelFailsInARow + 1);
    hideCurrentScreen();
    if (gameOverUiPrefab) {
        ui = &createScreen(*gameOverUiPrefab);
    } else {
        Log::error("GameManager has no gameOverUiPrefab: no failure screen is shown");
    }
    issueLevelFailedAnalyticsEvent(reason);
}

void GameManager::runTransition(engine::Routine routine) {
    if (!gameTransition) {
        Log::error("GameManager has no gameTransition: reloading without a transition");
        startRoutine(std::move(routine));
        return;
    }
    createScreen(*gameTransition).transition(std::move(routine));
}

void GameManager::runTransition(engine::Routine routine, engine::Color color) {
    if (!gameTransition) {
        runTransition(std::move(routine));
        return;
    }
    UITransition& transition = createScreen(*gameTransition);
    transition.color = color;
    transition.transition(std::move(routine));
}

void GameManager::handleLevelComplete() {
    startRoutine(doShowLevelComplete());
}

engine::Routine GameManager::doShowLevelComplete() {
    hideCurrentScreen();
    if (gameCompleteUiPrefab) {
        UIComplete& screen = createScreen(*gameCompleteUiPrefab);
        screen.showAdOnStart = flags().adBeforeWin && !isReviewLevel();
        ui = &screen;
    } else {
        Log::error("GameManager has no gameCompleteUiPrefab: no level-complete screen is shown");
    }
    issueLevelCompletedAnalyticsEvent();
    co_await engine::nextFrame();
}

void GameManager::handleLevelSkipped() {
    issueLevelSkippedAnalyticsEvent();
}

void GameManager::handleRestartGame(bool issueRestartAnalyticsEvent, bool allowShowingAd) {
    Level* loaded = level.get();
    if (loaded && !loaded->canRestartLevel()) {
        return;
    }
    // Taken before the reload unloads the level, so that the event names the level restarted.
    EventContext restarted = eventContext();
    hideCurrentScreen();
    if (loaded) {
        loaded->cancel();
    }
    if (loaded && loaded->willInterceptRestart) {
        loaded->willInterceptRestart();
    } else if (loaded) {
        // The template it was made from: the list in force may have changed since it loaded.
        Level* prefab = loadedTemplate_.get();
        runTransition(prefab ? reloadLevel(engine::Ref<Level>(prefab))
                             : reloadLevel(loaded->levelIndex));
    } else {
        runTransition(reloadLevel());
    }
    if (issueRestartAnalyticsEvent) {
        sendRestarted(restarted);
    }
}

void GameManager::handleResetGame() {
    hideCurrentScreen();
    levelIndex = 1;
    runTransition(reloadLevel());
}

void GameManager::handleAdvanceLevel(bool shouldTransition, bool shouldIncrementLevelIndex,
                                     bool allowShowingRewadUi, bool showAd) {
    Level* loaded = level.get();
    if (loaded && loaded->isSpecialLevel) {
        Log::info(
            "GameManager.handleAdvanceLevel(): Level index is not incremented (special level)");
    } else {
        if (shouldIncrementLevelIndex) {
            incrementLevelIndex();
        }
        if (loaded && loaded->willInterceptCompletion) {
            loaded->willInterceptCompletion();
            return;
        }
        RewardManager* rewards = RewardManager::Instance.get();
        if (allowShowingRewadUi && rewards) {
            rewards->handleLevelAdvanced(levelIndex);
            if (rewards->getCurrentReward(levelIndex)) {
                if (VIPRewardUI* screen = showRewardUi()) {
                    screen->showAdOnStart = showAd;
                }
                return;
            }
        }
    }
    if (loaded && loaded->willInterceptCompletion) {
        loaded->willInterceptCompletion();
    } else {
        transitionToNextLevel(shouldTransition, false, nullptr);
    }
}

void GameManager::transitionToNextLevel(bool shouldTransition, bool showAd,
                                        Level* optionalLevelPrefab) {
    hideCurrentScreen();
    engine::Routine reload =
        optionalLevelPrefab ? reloadLevel(engine::Ref<Level>(optionalLevelPrefab)) : reloadLevel();
    if (shouldTransition) {
        runTransition(std::move(reload));
    } else {
        startRoutine(std::move(reload));
    }
}

bool GameManager::incrementLevelIndex() {
    if (isSpecialLevelLoaded()) {
        return false;
    }
    wasLevelIndexDecrementedSinceLastIncrement = false;
    ++levelIndex;
    persistLevelIndex();
    if (levelIndex == maxLevelIndex + 2) {
        markEveryPack();
    }
    return true;
}

void GameManager::markEveryPack() {
    if (LoveStoryLevelPackManager* pack = LoveStoryLevelPackManager::Instance.get()) {
        pack->addExclamationMark();
    }
    if (LovePosesLevelPackManager* pack = LovePosesLevelPackManager::Instance.get()) {
        pack->addExclamationMark();
    }
    if (PoleDancingLevelPackManager* pack = PoleDancingLevelPackManager::Instance.get()) {
        pack->addExclamationMark();
    }
    if (ChallengesLevelPackManager* challenges = ChallengesLevelPackManager::Instance.get()) {
        challenges->addExclamationMark();
    }
    if (RewardManager* rewards = RewardManager::Instance.get()) {
        rewards->addExclamationMark();
    }
}

bool GameManager::decrementLevelIndex() {
    if (isSpecialLevelLoaded()) {
        return false;
    }
    wasLevelIndexDecrementedSinceLastIncrement = true;
    --levelIndex;
    return true;
}

bool GameManager::isReviewLevel() const {
    const Level* loaded = level.get();
    return loaded && loaded->getComponent<RequestReview>();
}

template <class Screen>
Screen* GameManager::replaceLevelByScreen(const engine::Ref<Screen>& screenTemplate,
                                          const char* field) {
    hideCurrentScreen();
    unloadLevel();
    if (!screenTemplate) {
        Log::error(std::string("GameManager has no ") + field + ": no screen is shown");
        return nullptr;
    }
    Screen& screen = createScreen(*screenTemplate);
    ui = &screen;
    return &screen;
}

UIStore* GameManager::showStoreUi() {
    return replaceLevelByScreen(storeUiPrefab, "storeUiPrefab");
}

VIPRewardUI* GameManager::showRewardUi() {
    return replaceLevelByScreen(rewardUiPrefab, "rewardUiPrefab");
}

SpecialLevelAdUI* GameManager::showSpecialLevelPackAdUi() {
    return replaceLevelByScreen(specialLevelAdUI, "specialLevelAdUI");
}

UIManager* GameManager::showInternetRequiredUI() {
    if (!internetRequiredUI) {
        Log::error("GameManager has no internetRequiredUI: no screen is shown");
        return nullptr;
    }
    // A screen of the template's own class standing among the roots (three levels deep).
    UIManager& prefab = *internetRequiredUI;
    for (const auto& root : world().roots()) {
        std::vector<UIManager*> screens;
        TransformUtils::findAll<UIManager>(&root->transform(), screens, 2, false);
        for (UIManager* screen : screens) {
            if (typeid(*screen) == typeid(prefab) && !screen->sceneObject().isPendingDestroy()) {
                return screen;
            }
        }
    }
    return &createScreen(prefab);
}

UIModalTextDialog* GameManager::showModalTextDialogUi(const std::string& title,
                                                      const std::string& message, bool success) {
    hideModal();
    if (!modalTextDialogUI) {
        Log::error("GameManager has no modalTextDialogUI: the message is not shown: " + message);
        return nullptr;
    }
    UIModalTextDialog& dialog = createScreen(*modalTextDialogUI);
    dialog.setMessage(title, message, success);
    return &dialog;
}

UIModalTextDialog* GameManager::findActiveModal() const {
    for (const auto& root : world().roots()) {
        UIModalTextDialog* dialog =
            TransformUtils::find<UIModalTextDialog>(&root->transform(), 1, false);
        if (dialog) {
            return dialog;
        }
    }
    return nullptr;
}

void GameManager::hideModal() {
    if (UIModalTextDialog* dialog = findActiveModal()) {
        dialog->hideAndDestroy();
    }
}

void GameManager::hideModalById(const std::string& id) {
    UIModalTextDialog* dialog = findActiveModal();
    if (dialog && dialog->modalId == id) {
        dialog->hideAndDestroy();
    }
}

void GameManager::handleAdvanceStore() {
    hideCurrentScreen();
    runTransition(reloadLevel(), engine::Color::black());
}

void GameManager::showProductionDebugConsole() {
    if (productionDebugConsole) {
        createScreen(*productionDebugConsole);
    }
}

engine::Routine GameManager::debugLoadLevel(int index) {
    engine::Ref<GameManager> self(this);
    if (UIManager* screen = ui.get()) {
        world().destroy(screen->sceneObject());
    }
    ui.reset();
    unloadLevel();
    levelIndex = index;
    co_await engine::nextFrame();
    if (!self) {
        co_return;
    }
    loadLevel(nullptr, -1);
    persistLevelIndex();
}

void GameManager::loadNextLevel() {
    Level* loaded = level.get();
    if (loaded && loaded->willInterceptCompletion) {
        loaded->willInterceptCompletion();
    } else {
        startRoutine(debugLoadLevel(levelIndex + 1));
    }
}

void GameManager::loadPrevLevel() {
    startRoutine(debugLoadLevel(levelIndex >= 2 ? levelIndex - 1 : maxLevelIndex));
}

engine::Routine GameManager::doRequestReview() {
    co_await engine::nextFrame();
}

GameManager::EventContext GameManager::eventContext() const {
    const Level* loaded = level.get();
    if (!loaded) {
        return {};
    }
    return {loaded->isSpecialLevel, loaded->specialLevelPackName, loaded->levelIndex};
}

void GameManager::logEvent(std::string_view eventName, const EventContext& context) const {
    if (!Log::isEnabled()) {
        return;
    }
    Log::info("Issuing " + std::string(eventName) + " analytics event: Level Index: " +
              number(levelIndex) + " Is Special: " + boolText(context.isSpecial) +
              " Special Pack Name: " + context.packName +
              " Special Level Index: " + number(context.specialIndex) + " ");
}

template <class Send>
void GameManager::sendToSinks(Send&& send) {
    for (const engine::Ref<AnalyticsHelper>& entry : analyticsHelpers) {
        AnalyticsHelper* sink = entry.get();
        if (!sink) {
            continue;
        }
        try {
            send(*sink);
        } catch (const std::exception& error) {
            Log::error("Analytics sink " + std::string(sink->typeName()) + " on '" + sink->name() +
                       "' failed, skipped: " + error.what());
        }
    }
}

void GameManager::issueLevelStartedAnalyticsEvent() {
    EventContext context = eventContext();
    logEvent("Level Started", context);
    sendToSinks([&](AnalyticsHelper& sink) {
        sink.OnLevelStarted(levelIndex, context.isSpecial, context.packName, context.specialIndex);
    });
}

void GameManager::issueLevelCompletedAnalyticsEvent() {
    EventContext context = eventContext();
    logEvent("Level Completed", context);
    sendToSinks([&](AnalyticsHelper& sink) {
        sink.OnLevelComplete(levelIndex, context.isSpecial, context.packName, context.specialIndex);
    });
}

void GameManager::issueLevelSkippedAnalyticsEvent() {
    EventContext context = eventContext();
    logEvent("Level Skipped", context);
    sendToSinks([&](AnalyticsHelper& sink) {
        sink.OnLevelSkipped(levelIndex, context.isSpecial, context.packName, context.specialIndex);
    });
}

void GameManager::issueLevelRestartdAnalyticsEvent() {
    sendRestarted(eventContext());
}

void GameManager::sendRestarted(const EventContext& context) {
    logEvent("Level Restart", context);
    sendToSinks([&](AnalyticsHelper& sink) {
        sink.OnLevelRestarted(levelIndex, context.isSpecial, context.packName,
                              context.specialIndex);
    });
}

void GameManager::issueLevelFailedAnalyticsEvent(const std::string& reason) {
    EventContext context = eventContext();
    logEvent("Level Failed", context);
    sendToSinks([&](AnalyticsHelper& sink) {
        sink.OnLevelFailed(levelIndex, reason, context.isSpecial, context.packName,
                           context.specialIndex);
    });
    if (numberOfLevelFailsInARow > kExcessiveFailuresInARow) {
        issueExcessiveFailuresInARowAnalyticsEvent();
    }
}

void GameManager::issueExcessiveFailuresInARowAnalyticsEvent() {
    EventContext context = eventContext();
    logEvent("LevelExcessiveFailures", context);
    sendToSinks([&](AnalyticsHelper& sink) {
        sink.OnLevelExcessiveFailures(levelIndex, numberOfLevelFailsInARow, context.isSpecial,
                                      context.packName, context.specialIndex);
    });
}

void GameManager::describe(engine::TypeBuilder<GameManager>& type) {
    using G = GameManager;
    type.field("internetRequiredUI", &G::internetRequiredUI)
        .field("productionDebugConsole", &G::productionDebugConsole)
        .field("rewardUiPrefab", &G::rewardUiPrefab)
        .field("specialLevelAdUI", &G::specialLevelAdUI)
        .field("gameStartUiPrefab", &G::gameStartUiPrefab)
        .field("gameCompleteUiPrefab", &G::gameCompleteUiPrefab)
        .field("gameOverUiPrefab", &G::gameOverUiPrefab)
        .field("gameplayUiPrefab", &G::gameplayUiPrefab)
        .field("gameTransition", &G::gameTransition)
        .field("storeUiPrefab", &G::storeUiPrefab)
        .field("modalTextDialogUI", &G::modalTextDialogUI)
        .field("levelIndex", &G::levelIndex)
        .field("loadLevelOnStart", &G::loadLevelOnStart)
        .field("gameName", &G::gameName)
        .field("showStartUIWhenLevelLoads", &G::showStartUIWhenLevelLoads)
        .field("multiTouchEnabled", &G::multiTouchEnabled)
        .field("supportMultiTouch", &G::supportMultiTouch)
        .field("levelsAcompatibilityV0", &G::levelsAcompatibilityV0)
        .field("levelsBcompatibilityV0", &G::levelsBcompatibilityV0)
        .field("levelsAcompatibilityV1", &G::levelsAcompatibilityV1)
        .field("levelsBcompatibilityV1", &G::levelsBcompatibilityV1)
        .field("levelsA", &G::levelsA)
        .field("levelsB", &G::levelsB)
        .field("blackLevels", &G::blackLevels)
        .field("gameOpenTransitionColor", &G::gameOpenTransitionColor)
        .field("crossPromo", &G::crossPromo)
        .field("indexToStartShowingStoreButton", &G::indexToStartShowingStoreButton);
    type.method("handleLevelStarted", &G::handleLevelStarted)
        .method("handleAdvanceStore", &G::handleAdvanceStore)
        .method("handleResetGame", &G::handleResetGame)
        .method("hideModal", &G::hideModal)
        .method("loadNextLevel", &G::loadNextLevel)
        .method("loadPrevLevel", &G::loadPrevLevel);
}

}  // namespace posegame
