#pragma once
// The single game controller of the game scene: the player's 1-based level number (kept in
// the preferences), the one loaded level and the one current screen, the level lists and
// which is in force, every load, unload and reload of a level with its analytics events, and
// what follows when a level ends or a screen navigates (complete, fail, restart, advance...).
// It holds the fields content sets and decides what follows an outcome; the work is done by
// its LevelLoader, ScreenNavigator, LevelAnalytics and LevelProgress, which it owns.
// Instance is set when its object is created; start-up runs on its first frame. Main thread.

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "meta/packs/SpecialLevelAdUI.h"
#include "meta/rewards/VIPRewardUI.h"
#include "meta/store/UIStore.h"
#include "shell/screens/GameFlow.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace posegame {

class AnalyticsHelper;
class FeatureFlags;
class Level;
class LevelAnalytics;
class LevelDefinitionList;
class LevelLoader;
class LevelProgress;
class ScreenNavigator;
class UIComplete;
class UIGameplay;
class UIManager;
class UIModalTextDialog;
class UITransition;

class GameManager : public GameFlow {
public:
    static inline engine::Ref<GameManager> Instance;
    static constexpr std::string_view LEVEL_INDEX_KEY = "LevelIndex";

    GameManager();
    ~GameManager() override;

    // Screen templates, set in the scene.
    engine::Ref<UIManager> internetRequiredUI;
    engine::Ref<UIManager> productionDebugConsole;
    engine::Ref<VIPRewardUI> rewardUiPrefab;
    engine::Ref<SpecialLevelAdUI> specialLevelAdUI;
    /// Start screen shown when a level loads; may be empty.
    engine::Ref<UIManager> gameStartUiPrefab;
    engine::Ref<UIComplete> gameCompleteUiPrefab;
    engine::Ref<UIManager> gameOverUiPrefab;
    engine::Ref<UIGameplay> gameplayUiPrefab;
    engine::Ref<UITransition> gameTransition;
    engine::Ref<UIStore> storeUiPrefab;
    engine::Ref<UIModalTextDialog> modalTextDialogUI;

    /// The current screen, or none.
    engine::Ref<UIManager> ui;
    /// The loaded level instance, or none.
    engine::Ref<Level> level;
    /// Current 1-based level number, persisted under "LevelIndex".
    int levelIndex = 1;
    /// Level number of the last loaded level (0 at start).
    int previouslyLoadedLevelIndex = 0;
    bool loadLevelOnStart = true;
    /// Failures of the current level number since it was first loaded.
    int numberOfLevelFailsInARow = 0;
    std::string gameName;
    bool showStartUIWhenLevelLoads = true;
    bool multiTouchEnabled = false;
    std::vector<engine::Ref<AnalyticsHelper>> analyticsHelpers;
    /// Read by every InputManager when it starts.
    bool supportMultiTouch = false;
    engine::Ref<LevelDefinitionList> levelsAcompatibilityV0;
    engine::Ref<LevelDefinitionList> levelsBcompatibilityV0;
    engine::Ref<LevelDefinitionList> levelsAcompatibilityV1;
    engine::Ref<LevelDefinitionList> levelsBcompatibilityV1;
    /// The A and B lists in force (B when the flag abLevelOrder is set).
    engine::Ref<LevelDefinitionList> levelsA;
    engine::Ref<LevelDefinitionList> levelsB;
    /// The list in force for lookups.
    engine::Ref<LevelDefinitionList> levels;
    /// The list used while the publisher's level switch is off.
    engine::Ref<LevelDefinitionList> blackLevels;
    engine::Color gameOpenTransitionColor = engine::Color::black();
    engine::Ref<engine::SceneObject> crossPromo;
    /// Set by the loading bar when loading has finished.
    bool isLoadingFished = false;
    /// Number of levels in the list in force.
    int maxLevelIndex = 0;
    int indexToStartShowingStoreButton = 5;
    bool requireAdWhenNavigatingToNextLevel = false;
    bool wasLevelIndexDecrementedSinceLastIncrement = false;
    /// Hide content marked objectionable (set in the scene; off by default).
    bool hideObjectionableContent = false;
    /// True once start-up has run.
    bool initialized = false;

    /// Sets Instance and reads the level number from the preferences (a stored number below 1
    /// is logged and read as 1).
    void awake() override;
    /// Start-up: first-launch migration, level lists, logging, tweens, input, analytics
    /// sinks, and the opening transition into the current level.
    void start() override;

    int getLevelIndex() const override { return levelIndex; }
    int getNumberOfLevelFailsInARow() const override { return numberOfLevelFailsInARow; }
    const std::string& getGameName() const override { return gameName; }
    /// Does not persist.
    void setLevelIndex(int index) { levelIndex = index; }
    int getMaxLevelIndex() const { return maxLevelIndex; }
    Level* getLoadedLevel() const override;
    LevelDefinitionList* getLevels() const override;
    bool isLoveStoryLevel(const Level* candidate) const override;
    engine::SceneObject* getCrossPromo() const override { return crossPromo.get(); }
    bool wasLevelIndexDecremented() const override {
        return wasLevelIndexDecrementedSinceLastIncrement;
    }
    void setRequireAdWhenNavigatingToNextLevel(bool required) override {
        requireAdWhenNavigatingToNextLevel = required;
    }
    bool getRequireAdWhenNavigatingToNextLevel() const override {
        return requireAdWhenNavigatingToNextLevel;
    }
    bool shouldHideObjectionableContent() const override { return hideObjectionableContent; }
    int getIndexToStartShowingStoreButton() const override {
        return indexToStartShowingStoreButton;
    }
    int getCurrentRewardIndex() const override;
    UIManager* getUi() const;
    bool isSpecialLevelLoaded() const;
    /// The loaded level's pack name, "" without a level.
    std::string getSpecialLevelPackName() const override;
    /// The scene's FeatureFlags; throws std::logic_error when the scene has none.
    FeatureFlags& flags() const;

    /// Picks levelsA and levelsB by FeatureFlags.compatibilityVersion (0 and 1: the older
    /// lists; otherwise they stay as configured).
    void chooseCompatibilityLists();
    /// Re-chooses the list in force: B or A by the flag abLevelOrder, blackLevels while the
    /// publisher's level switch is off; a newly chosen list is initialised.
    void refreshLevels();

    /// Loads `optionalLevelPrefab`, else level `optionalLevelIndex` (when >= 0), else the
    /// current level number; a missing level falls back to level 1. Throws std::logic_error
    /// while a level is loaded and std::runtime_error when even level 1 is missing.
    void loadLevel(Level* optionalLevelPrefab, int optionalLevelIndex);
    void unloadLevel();
    /// Makes `loaded`, a level already in the scene, the loaded level: hands it what it reads
    /// from the controller and listens to how it ends. Done by every load.
    void adoptLevel(Level& loaded);
    // Replace the loaded level: destroy the current screen, unload, wait one frame, load.
    // Run by the transition screen (or on the controller).
    engine::Routine reloadLevel() { return reloadLevel(-1); }
    engine::Routine reloadLevel(engine::Ref<Level> optionalLevelPrefab);
    engine::Routine reloadLevel(int optionalLevelIndex);

    /// Shows the in-level screen, then starts the level.
    void loadGameplay();
    /// Hides the current screen and makes a new in-level screen current; nullptr without a
    /// gameplay screen template.
    UIGameplay* showGameplayUi() override;
    /// The start screen's start button: hides it and begins gameplay.
    void handleLevelStarted() override;
    /// The level failed: count it, show the game-over screen, send the failed event.
    void handleLevelFailed(const std::string& reason);
    // Level outcomes and navigation; screens and the level-completion step call these.
    /// Starts doShowLevelComplete: the level-complete screen over the finished level.
    void handleLevelComplete();
    /// Hides the current screen, shows the level-complete screen and sends the completed
    /// event, all in the frame of the call; ends one frame later.
    engine::Routine doShowLevelComplete();
    /// Sends the level-skipped event, nothing else.
    void handleLevelSkipped() override;
    /// Restarts the loaded level from the template it was made from, through a transition
    /// (or its restart interceptor), unless the level refuses. The restart event carries the
    /// restarted level's context. `allowShowingAd` is accepted for the screens.
    void handleRestartGame(bool issueRestartAnalyticsEvent, bool allowShowingAd) override;
    /// Back to level 1 (persisted when it loads) through a transition.
    void handleResetGame() override;
    /// Moves on after a level: the next level number (unless the level is special), the
    /// level's completion interceptor, the VIP reward screen when a reward is due (and its
    /// template is set), or a transition into the current level number.
    void handleAdvanceLevel(bool shouldTransition, bool shouldIncrementLevelIndex,
                            bool allowShowingRewadUi, bool showAd) override;
    /// Hides the current screen and loads the current level number (or the given template),
    /// through a transition with `shouldTransition`, else at once on the controller. `showAd`
    /// is accepted for the screens.
    void transitionToNextLevel(bool shouldTransition, bool showAd,
                               Level* optionalLevelPrefab) override;
    /// Level number + 1, persisted; false (nothing changes) while a special level is loaded.
    /// Passing the end of the whole list by one level marks the packs, challenges and VIP track.
    bool incrementLevelIndex() override;
    /// Level number - 1, not persisted until the next load; false while a special level is
    /// loaded.
    bool decrementLevelIndex() override;
    /// The loaded level carries a RequestReview component.
    bool isReviewLevel() const;
    // Screens that replace the level: hide the current screen, unload the level and make the
    // new screen current. Without its template: logged, nullptr, the level and screen stay.
    UIStore* showStoreUi() override;
    VIPRewardUI* showRewardUi() override;
    SpecialLevelAdUI* showSpecialLevelPackAdUi() override;
    /// The love-story pack's loadLatestLevel; logged when the scene has no such pack.
    void loadLatestStoryLevel() override;
    /// The network-required screen standing in the scene (depth 3), else a new one; it does
    /// not become the current screen.
    UIManager* showInternetRequiredUI();
    /// Replaces any modal dialog by a new one with the message; not the current screen.
    UIModalTextDialog* showModalTextDialogUi(const std::string& title, const std::string& message,
                                             bool success);
    /// Hides the first active modal dialog among the scene roots and their children that is
    /// not fading out already.
    void hideModal();
    /// The same, only when that dialog's modalId is `id`.
    void hideModalById(const std::string& id);
    /// Hides the current screen and reloads the level behind an opaque black transition.
    void handleAdvanceStore();
    /// Opens the developer console when its template is set and DeveloperSettings allows it
    /// (logged when not); it does not become current.
    void showProductionDebugConsole() override;
    // Developer navigation of the in-level screen.
    void loadNextLevel() override;
    void loadPrevLevel() override;
    /// Destroys the screen, unloads, sets the level number, waits a frame and loads it.
    engine::Routine debugLoadLevel(int index);
    /// Waits one frame; nothing else.
    engine::Routine doRequestReview();

    // Each sends one event to every analytics sink (a sink that throws is logged and skipped).
    void issueLevelStartedAnalyticsEvent();
    void issueLevelCompletedAnalyticsEvent();
    void issueLevelSkippedAnalyticsEvent();
    void issueLevelRestartdAnalyticsEvent();
    /// Also sends the excessive-failures event once the level failed more than twice in a row.
    void issueLevelFailedAnalyticsEvent(const std::string& reason);
    void issueExcessiveFailuresInARowAnalyticsEvent();

    static void describe(engine::TypeBuilder<GameManager>& type);

private:
    void switchLogging();

    // The controller's parts, each working on the fields above; created with the controller.
    std::unique_ptr<LevelProgress> progress_;
    std::unique_ptr<LevelAnalytics> analytics_;
    std::unique_ptr<ScreenNavigator> screens_;
    std::unique_ptr<LevelLoader> loader_;
};

}  // namespace posegame
