/*
 * Directs play from launch through each level's start, failure, completion, skip or restart to the
 * next level. It holds the current level and index and leaves the work to four helpers it owns:
 * progress_ for the index and failure counts, loader_ for levels, screens_ for screens and
 * transitions, analytics_ for events. Levels and screens report through the handle... methods,
 * which change the screen, send the event and, where a level has to load, run a reload routine
 * directly or inside a transition. awake() must run before start(), which sets up the engine and
 * loads the first level.
 */
#include "game/GameManager.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"
#include "game/BoolText.h"
#include "game/LevelAnalytics.h"
#include "game/LevelLoader.h"
#include "game/LevelProgress.h"
#include "game/ScreenNavigator.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "meta/packs/SpecialLevelAdUI.h"
#include "meta/rewards/RequestReview.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/VIPRewardUI.h"
#include "meta/store/UIStore.h"
#include "publisher/analytics/AnalyticsHelper.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/level/Level.h"
#include "shell/level/LevelDefinitionList.h"
#include "shell/screens/UIComplete.h"
#include "shell/screens/UIGameplay.h"
#include "shell/screens/UIModalTextDialog.h"
#include "shell/screens/UITransition.h"

#include <stdexcept>
#include <utility>

namespace posegame {

using engine::Log;

namespace {

constexpr int kTargetFrameRate = 60;

}  // namespace

// Members are initialised in the order the class declares them, not the order written here.
// loader_ dereferences progress_ and screens_, so it must be declared after both.
GameManager::GameManager()
    : progress_(std::make_unique<LevelProgress>(*this)),
      analytics_(std::make_unique<LevelAnalytics>(*this)),
      screens_(std::make_unique<ScreenNavigator>(*this)),
      loader_(std::make_unique<LevelLoader>(*this, *progress_, *screens_)) {}

// Defaulted here, where the helpers' headers are included, because unique_ptr needs the complete
// types to delete them.
GameManager::~GameManager() = default;

// Publishes the instance and reads the stored progress ahead of start(), which migrates that
// progress and loads a level by it.
void GameManager::awake() {
    Instance = this;
    progress_->readStored();
}

// The order matters: progress is migrated and the compatibility lists are chosen before the levels
// are refreshed and initialised, and the first level is loaded only after that.
void GameManager::start() {
    progress_->migrateFirstLaunch(flags());
    chooseCompatibilityLists();
    switchLogging();
    auto& tweens = world().service<engine::TweenManager>();
    tweens.setSafeMode(true);
    tweens.setLogLevel(engine::LogLevel::Error);
    auto& input = world().service<engine::Input>();
    input.setSimulateMouseWithTouches(true);
    input.setMultiTouchEnabled(multiTouchEnabled);
    world().time().setTargetFrameRate(kTargetFrameRate);
    analytics_->collectSinks();
    refreshLevels();
    loader_->initializeLevels();
    // Does not appear when switchLogging() has turned logging off above.
    Log::info("GameManager.Start() level index: " + std::to_string(levelIndex) +
              " load level on start:  " + boolText(loadLevelOnStart));
    if (loadLevelOnStart) {
        screens_->openingTransition(reloadLevel());
    }
    // Says that start() has run, not that a level is ready: the opening transition may still be
    // loading one.
    initialized = true;
}

// Throws when the scene has no FeatureFlags, so callers use the result without a check. start()
// calls this first, so a scene set up without them fails at once.
FeatureFlags& GameManager::flags() const {
    if (FeatureFlags* found = FeatureFlags::Instance.get()) {
        return *found;
    }
    throw std::logic_error("GameManager: the game scene has no FeatureFlags");
}

// Only ever turns logging off; a true flag leaves the present state alone. The message comes first
// so that it is still written when logging is about to stop.
void GameManager::switchLogging() {
    bool enabled = flags().debugLoggingEnabled;
    Log::info(std::string("Starting GameManager. Logging enabled: ") + boolText(enabled));
    if (!enabled) {
        Log::setEnabled(false);
    }
}

Level* GameManager::getLoadedLevel() const {
    return level.get();
}

LevelDefinitionList* GameManager::getLevels() const {
    return levels.get();
}

void GameManager::loadLatestStoryLevel() {
    if (LoveStoryLevelPackManager* story = LoveStoryLevelPackManager::Instance.get()) {
        story->loadLatestLevel();
    } else {
        engine::Log::warning("GameManager: the scene has no love-story pack; nothing opens");
    }
}

// True only for a special level whose pack name equals the name of the scene's love-story manager.
// A null candidate or a scene without that manager gives false.
bool GameManager::isLoveStoryLevel(const Level* candidate) const {
    const LoveStoryLevelPackManager* story = LoveStoryLevelPackManager::Instance.get();
    return candidate && story && candidate->isSpecialLevel &&
           candidate->specialLevelPackName == story->name;
}

UIManager* GameManager::getUi() const {
    return ui.get();
}

bool GameManager::isSpecialLevelLoaded() const {
    return level && level->isSpecialLevel;
}

// Gives "" when no level is loaded, so an empty result does not tell that case from a level
// without a pack name.
std::string GameManager::getSpecialLevelPackName() const {
    return level ? level->specialLevelPackName : std::string();
}

void GameManager::chooseCompatibilityLists() {
    loader_->chooseCompatibilityLists();
}

void GameManager::refreshLevels() {
    loader_->refreshLevels();
}

void GameManager::loadLevel(Level* optionalLevelPrefab, int optionalLevelIndex) {
    loader_->load(optionalLevelPrefab, optionalLevelIndex);
}

void GameManager::unloadLevel() {
    loader_->unload();
}

void GameManager::adoptLevel(Level& loaded) {
    loader_->adopt(loaded);
}

engine::Routine GameManager::reloadLevel(engine::Ref<Level> optionalLevelPrefab) {
    return loader_->reload(std::move(optionalLevelPrefab));
}

engine::Routine GameManager::reloadLevel(int optionalLevelIndex) {
    return loader_->reload(optionalLevelIndex);
}

// The screen goes up before the level starts. Its result is ignored, so a missing gameplay screen
// does not keep the level from starting.
void GameManager::loadGameplay() {
    showGameplayUi();
    if (Level* loaded = level.get()) {
        loaded->startLevel();
    }
}

UIGameplay* GameManager::showGameplayUi() {
    return screens_->replaceCurrent(ScreenNavigator::gameplayScreen,
                                    "the level plays without its screen");
}

void GameManager::handleLevelStarted() {
    screens_->hideCurrent();
    loadGameplay();
}

// The failure is counted before the event is sent, so the event is built with the count already
// raised.
void GameManager::handleLevelFailed(const std::string& reason) {
    progress_->countFailure();
    screens_->replaceCurrent(ScreenNavigator::gameOverScreen, "no failure screen is shown");
    issueLevelFailedAnalyticsEvent(reason);
}

void GameManager::handleLevelComplete() {
    startRoutine(doShowLevelComplete());
}

// Puts up the screen and sends the event, then waits a frame. The event goes out even when there
// is no screen to show. The co_await also makes this function a coroutine, which startRoutine()
// needs.
engine::Routine GameManager::doShowLevelComplete() {
    if (UIComplete* screen = screens_->replaceCurrent(ScreenNavigator::completeScreen,
                                                      "no level-complete screen is shown")) {
        // Assigned either way, so the flag replaces the screen's own setting: with adBeforeWin on,
        // an ordinary level gives true and a review level false.
        screen->showAdOnStart = flags().adBeforeWin && !isReviewLevel();
    }
    issueLevelCompletedAnalyticsEvent();
    co_await engine::nextFrame();
}

void GameManager::handleLevelSkipped() {
    issueLevelSkippedAnalyticsEvent();
}

// Restarts the loaded level, or reloads when there is none. A level that refuses a restart ends
// the call at once: its screen stays and no event is sent.
void GameManager::handleRestartGame(bool issueRestartAnalyticsEvent, bool allowShowingAd) {
    Level* loaded = level.get();
    if (loaded && !loaded->canRestartLevel()) {
        return;
    }
    // Taken before the reload unloads the level, so that the event names the level restarted.
    LevelAnalytics::Context restarted = analytics_->context();
    screens_->hideCurrent();
    if (loaded) {
        // Cancelled while the level is still loaded, before an interceptor or the reload takes
        // over.
        loaded->cancel();
    }
    // A level with its own restart handler replaces the reload altogether. The analytics event
    // below is still sent in that case.
    if (loaded && loaded->willInterceptRestart) {
        loaded->willInterceptRestart();
    } else if (loaded) {
        // The template it was made from: the list in force may have changed since it loaded.
        Level* prefab = loader_->loadedTemplate();
        // Without a template the level's own index is used, not the manager's, which may have
        // moved on since the level was loaded.
        screens_->transition(prefab ? reloadLevel(engine::Ref<Level>(prefab))
                                    : reloadLevel(loaded->levelIndex));
    } else {
        screens_->transition(reloadLevel());
    }
    if (issueRestartAnalyticsEvent) {
        analytics_->sendRestarted(restarted);
    }
}

// The index is set before the reload routine is made, so the reload finds 1 whatever level was
// being played.
void GameManager::handleResetGame() {
    screens_->hideCurrent();
    levelIndex = 1;
    screens_->transition(reloadLevel());
}

// Moves on from a finished level. A special level leaves the index and the rewards alone. For an
// ordinary one the steps are: raise the index, let the level's interceptor take over, offer a
// reward screen, and otherwise load the next level. From index 7 with no interceptor and no reward
// due, an increment that succeeds makes it 8 before the transition begins.
void GameManager::handleAdvanceLevel(bool shouldTransition, bool shouldIncrementLevelIndex,
                                     bool allowShowingRewadUi, bool showAd) {
    Level* loaded = level.get();
    if (loaded && loaded->isSpecialLevel) {
        Log::info(
            "GameManager.handleAdvanceLevel(): Level index is not incremented (special level)");
    } else {
        // Raised before the interceptor and the reward screen, both of which may return early, so
        // the level counts as passed on those paths too.
        if (shouldIncrementLevelIndex) {
            incrementLevelIndex();
        }
        if (loaded && loaded->willInterceptCompletion) {
            loaded->willInterceptCompletion();
            return;
        }
        RewardManager* rewards = RewardManager::Instance.get();
        if (allowShowingRewadUi && rewards) {
            rewards->handleLevelAdvanced();
            // No screen comes up when no reward is due or when showRewardUi() gives null; both
            // cases fall through to the next level, so play does not stop here.
            VIPRewardUI* screen = rewards->getCurrentReward() ? showRewardUi() : nullptr;
            if (screen) {
                screen->showAdOnStart = showAd;
                // No reload is started on this path, because the reward screen now stands in the
                // level's place.
                return;
            }
        }
    }
    // An ordinary level's interceptor was dealt with above, so this call serves special levels.
    if (loaded && loaded->willInterceptCompletion) {
        loaded->willInterceptCompletion();
    } else {
        transitionToNextLevel(shouldTransition, false, nullptr);
    }
}

// Loads the given template, or the level chosen by the current progress when it is null. The same
// routine runs either inside a screen transition or on its own, and the current screen is hidden
// first in both cases.
void GameManager::transitionToNextLevel(bool shouldTransition, bool showAd,
                                        Level* optionalLevelPrefab) {
    screens_->hideCurrent();
    engine::Routine reload =
        optionalLevelPrefab ? reloadLevel(engine::Ref<Level>(optionalLevelPrefab)) : reloadLevel();
    if (shouldTransition) {
        screens_->transition(std::move(reload));
    } else {
        startRoutine(std::move(reload));
    }
}

bool GameManager::incrementLevelIndex() {
    return progress_->increment();
}

bool GameManager::decrementLevelIndex() {
    return progress_->decrement();
}

// A level is marked for review by carrying a RequestReview component; without a loaded level the
// answer is false.
bool GameManager::isReviewLevel() const {
    const Level* loaded = level.get();
    return loaded && loaded->getComponent<RequestReview>();
}

// Gives 0 without a RewardManager, the same as for the reward at index 0.
int GameManager::getCurrentRewardIndex() const {
    const RewardManager* rewards = RewardManager::Instance.get();
    return rewards ? rewards->currentRewardIndex : 0;
}

// The store, reward and pack offer screens use replaceLevel(), where the gameplay, failure and
// completion screens use replaceCurrent().
UIStore* GameManager::showStoreUi() {
    return screens_->replaceLevel(ScreenNavigator::storeScreen);
}

VIPRewardUI* GameManager::showRewardUi() {
    return screens_->replaceLevel(ScreenNavigator::rewardScreen);
}

SpecialLevelAdUI* GameManager::showSpecialLevelPackAdUi() {
    return screens_->replaceLevel(ScreenNavigator::packOfferScreen);
}

UIManager* GameManager::showInternetRequiredUI() {
    return screens_->showInternetRequired();
}

UIModalTextDialog* GameManager::showModalTextDialogUi(const std::string& title,
                                                      const std::string& message, bool success) {
    return screens_->showModal(title, message, success);
}

void GameManager::hideModal() {
    screens_->hideModal();
}

void GameManager::hideModalById(const std::string& id) {
    screens_->hideModal(id);
}

// Leaves the store by reloading a level, since the store took the level's place, through a black
// transition.
void GameManager::handleAdvanceStore() {
    screens_->hideCurrent();
    screens_->transition(reloadLevel(), engine::Color::black());
}

void GameManager::showProductionDebugConsole() {
    screens_->showDebugConsole();
}

engine::Routine GameManager::debugLoadLevel(int index) {
    return loader_->reloadAt(index);
}

// Steps forward without incrementLevelIndex(), passing the target index to the loader. A level
// with a completion interceptor decides for itself what follows.
void GameManager::loadNextLevel() {
    Level* loaded = level.get();
    if (loaded && loaded->willInterceptCompletion) {
        loaded->willInterceptCompletion();
    } else {
        startRoutine(debugLoadLevel(levelIndex + 1));
    }
}

// Wraps round at the start: index 5 goes to 4, while index 1 goes to maxLevelIndex. Unlike
// loadNextLevel(), it asks no interceptor.
void GameManager::loadPrevLevel() {
    startRoutine(debugLoadLevel(levelIndex >= 2 ? levelIndex - 1 : maxLevelIndex));
}

engine::Routine GameManager::doRequestReview() {
    co_await engine::nextFrame();
}

void GameManager::issueLevelStartedAnalyticsEvent() {
    analytics_->sendStarted();
}

void GameManager::issueLevelCompletedAnalyticsEvent() {
    analytics_->sendCompleted();
}

void GameManager::issueLevelSkippedAnalyticsEvent() {
    analytics_->sendSkipped();
}

// Takes the context at the time of the call, so it describes the level loaded now.
// handleRestartGame() sends a context saved before its reload instead.
void GameManager::issueLevelRestartdAnalyticsEvent() {
    analytics_->sendRestarted(analytics_->context());
}

void GameManager::issueLevelFailedAnalyticsEvent(const std::string& reason) {
    analytics_->sendFailed(reason);
}

void GameManager::issueExcessiveFailuresInARowAnalyticsEvent() {
    analytics_->sendExcessiveFailures();
}

// Ties the names used in scene content to the members, so renaming a string here breaks content
// that uses it. The loaded level and the list in force are not described, as they are set while
// the game runs.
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
        .field("indexToStartShowingStoreButton", &G::indexToStartShowingStoreButton)
        .field("hideObjectionableContent", &G::hideObjectionableContent);
    // Content can call only the methods listed here by name, for example from a button's event.
    type.method("handleLevelStarted", &G::handleLevelStarted)
        .method("handleAdvanceStore", &G::handleAdvanceStore)
        .method("handleResetGame", &G::handleResetGame)
        .method("hideModal", &G::hideModal)
        .method("loadNextLevel", &G::loadNextLevel)
        .method("loadPrevLevel", &G::loadPrevLevel);
}

}  // namespace posegame
