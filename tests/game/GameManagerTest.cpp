/*
 * Drives a GameManager over small lists of template levels and checks which level it loads, what
 * it stores and what it tells the analytics sinks. The usual order is preferences first, then
 * makeGame, then changes to lists, flags and sinks, and last two frames: the first starts the
 * manager, the second loads the level. The order matters, because the stored level index is read
 * while the component is being added, and lists and sinks are picked up at start-up. Loaded levels
 * are recognised by the name of their template, and the captured log shows the path taken.
 */
#include "game/GameManager.h"
#include "meta/packs/ChallengesLevelPackManager.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/screens/UIModalTextDialog.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace posegame::testing {
namespace {

using engine::LogLevel;
using ::testing::ElementsAre;

class GameManagerTest : public ShellFixture {};

TEST_F(GameManagerTest, FreshInstallStartsAtLevelOneWithTheConfiguredLists) {
    GameManager& game = makeGame();
    // Kept from before the start, to show below that a fresh install stays on this list; an
    // upgraded one is moved to another.
    LevelDefinitionList* configuredA = game.levelsA.get();
    world.frames(2);

    EXPECT_EQ(loadedTemplateName(game), "Level 1");
    EXPECT_EQ(game.levelIndex, 1);
    EXPECT_EQ(game.levelsA.get(), configuredA);
    EXPECT_TRUE(game.initialized);
    // The default of -1 tells a key that was not written from one that holds 0, which matters most
    // for prAppFirstLaunch.
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 1);
    EXPECT_EQ(prefs().getInt("prAppFirstLaunch", -1), 0);
    EXPECT_EQ(prefs().getInt("prAppCompatibilityVersion", -1), 2);
    EXPECT_EQ(FeatureFlags::Instance->compatibilityVersion, 2);
    // ElementsAre pins the whole sequence, so one more Info line during start-up, or two in
    // another order, fails here.
    EXPECT_THAT(
        log.texts(LogLevel::Info),
        ElementsAre("Instance Name: CoreManager",  // the adapter asks it for the configuration
                    "Instance Name: TjManager",    // and sends "app_loading_show"
                    "Initializing feature flags...", "Starting GameManager. Logging enabled: True",
                    "Found analytics helpers: 0",
                    "GameManager.Start() level index: 1 load level on start:  True",
                    "Loading level 1",
                    "Issuing Level Started analytics event: Level Index: 1 Is Special: "
                    "False Special Pack Name:  Special Level Index: 1 "));
    EXPECT_NE(dynamic_cast<UIGameplay*>(game.getUi()), nullptr);

    // The opening transition starts at its colour and is gone once its 0.5 s fade-out ends.
    EXPECT_NE(world.find("Transition(Clone)"), nullptr);
    // Together with the two frames above, 31 frames or about 0.52 s have run.
    world.frames(29);
    EXPECT_EQ(world.find("Transition(Clone)"), nullptr);
}

TEST_F(GameManagerTest, InstallUpgradedAtLevelSeventyMovesToTheOlderListsAndLevel68) {
    // A level is stored but prAppFirstLaunch is not, and this combination is treated as an
    // upgrade. The tests below that store a level and want to keep it also set prAppFirstLaunch to
    // 0.
    prefs().setInt("LevelIndex", 70);
    auto& challenges = world.createObject("Challenges").addComponent<ChallengesLevelPackManager>();
    GameManager& game = makeGame();
    std::vector<Level*> older = makeLevels(5, "Old ");
    // The older lists must be in place before the first frame, because the manager swaps them in
    // during the two frames that follow.
    game.levelsAcompatibilityV0 = &makeList("Old A", older, &game.transform());
    game.levelsBcompatibilityV0 = &makeList("Old B", older, &game.transform());
    world.frames(2);

    const FeatureFlags& flags = *FeatureFlags::Instance;
    EXPECT_EQ(flags.compatibilityVersion, 0);
    EXPECT_TRUE(flags.abMetaAndCurrency);
    EXPECT_TRUE(flags.easierGame);
    EXPECT_FALSE(flags.firstLaunch);
    EXPECT_EQ(game.levelsA, game.levelsAcompatibilityV0);
    EXPECT_EQ(game.levelsB, game.levelsBcompatibilityV0);
    EXPECT_EQ(game.levelIndex, 68);
    EXPECT_TRUE(challenges.exclamationMark);
    EXPECT_EQ(loadedTemplateName(game), "Old 3");  // 68 wraps to position 2 of 5
    EXPECT_EQ(prefs().getInt("prAppCompatibilityVersion", -1), 0);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 68);
}

// The default lists hold three levels, so level 5 maps to (5 - 1) % 3 = 1, counted from zero,
// which is "Level 2". The manager keeps the player's number 5, while the loaded level carries its
// position in the list, 2.
TEST_F(GameManagerTest, LevelNumbersBeyondTheListWrapAround) {
    prefs().setInt("LevelIndex", 5);
    prefs().setInt("prAppFirstLaunch", 0);
    GameManager& game = makeGame();
    world.frames(2);
    EXPECT_EQ(loadedTemplateName(game), "Level 2");
    EXPECT_EQ(game.levelIndex, 5);
    EXPECT_EQ(game.getLoadedLevel()->levelIndex, 2);
}

TEST_F(GameManagerTest, AStoredLevelIndexBelowOneStartsAtLevelOne) {
    for (int stored : {0, -6}) {
        prefs().setInt("LevelIndex", stored);
        // No frame runs here: the index is read and corrected while the component is being added.
        // Each round adds a new manager, so the preference has to be set before it.
        auto& game = world.createObject("GameManager").addComponent<GameManager>();
        EXPECT_EQ(game.levelIndex, 1) << stored;
        EXPECT_TRUE(log.mentions("the stored level index " + std::to_string(stored)));
    }
}

TEST_F(GameManagerTest, AMissingLevelFallsBackToLevelOne) {
    prefs().setInt("LevelIndex", 2);
    prefs().setInt("prAppFirstLaunch", 0);
    GameManager& game = makeGame();
    Level& first = makeTemplate("First");
    // The hole is at position 1 counted from zero, which is level 2, the stored one. Hence the
    // first error names definition 1 and the second names level 2.
    game.levelsA = &makeList("Holey", {&first, nullptr, &first}, &game.transform());
    world.frames(2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Error! Level not defined for definition 1"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Level not found: 2"));
    EXPECT_EQ(loadedTemplateName(game), "First");
    EXPECT_EQ(game.levelIndex, 1);
    // The fallback is stored too, replacing the 2, so the next start begins at level 1.
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 1);
}

TEST_F(GameManagerTest, AnEmptyListFailsWithLevelOneNotFound) {
    GameManager& game = makeGame();
    // Keeps the start-up frame from loading by itself, so the failure surfaces in the explicit
    // call below, where it can be caught.
    game.loadLevelOnStart = false;
    game.levelsA = &makeList("Empty", {}, &game.transform());
    game.levelIndex = 5;
    world.frame();
    try {
        // With no template and -1 as the number, the manager's own levelIndex applies. Level 5 is
        // not found, level 1 is tried in its place, and when that is missing too there is nothing
        // left to fall back to and the call throws.
        game.loadLevel(nullptr, -1);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Level 1 not found.");
    }
    EXPECT_THAT(log.texts(LogLevel::Error),
                ElementsAre("Level not found: 5", "Level not found: 1"));
    EXPECT_EQ(game.getLoadedLevel(), nullptr);
}

TEST_F(GameManagerTest, LoadingWhileALevelIsLoadedIsRefused) {
    GameManager& game = makeGame();
    world.frames(2);
    Level* loaded = game.getLoadedLevel();
    ASSERT_NE(loaded, nullptr);
    // A different exception type from the one for a missing level: loading over a loaded level is
    // a mistake of the caller. The level in play must survive the refusal.
    EXPECT_THROW(game.loadLevel(nullptr, 2), std::logic_error);
    EXPECT_EQ(game.getLoadedLevel(), loaded);
}

TEST_F(GameManagerTest, ALevelThatDemandsToBeSkippedMovesOnOneFrameLater) {
    GameManager& game = makeGame();
    // Added to the manager's own object before the first frame, because the sinks are collected at
    // start-up.
    auto& sink = game.sceneObject().addComponent<RecordingSink>();
    std::vector<Level*> list{&makeTemplate<SkippingLevel>("Skipper"), &makeTemplate("Second")};
    game.levelsA = &makeList("With skip", list, &game.transform());
    world.frames(2);  // start-up, then the load that skips

    EXPECT_TRUE(log.contains(LogLevel::Info, "Skipping level because it demands to be skipped: 1"));
    EXPECT_EQ(game.levelIndex, 2);
    // The skipped level moves levelIndex on in memory but stores nothing. The key appears once the
    // next level has loaded, as the last block shows.
    EXPECT_FALSE(prefs().hasKey("LevelIndex"));
    EXPECT_EQ(game.getLoadedLevel(), nullptr);
    // The skipped level still reports a start and a completion, both under its own number 1,
    // although levelIndex is already 2. The fields are the event, the level index, whether it is
    // special, the pack name and the index within the pack.
    EXPECT_THAT(sink.calls, ElementsAre(SinkCall{"started", 1, false, "", 1},
                                        SinkCall{"complete", 1, false, "", 1}));

    world.frame();
    EXPECT_EQ(loadedTemplateName(game), "Second");
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 2);
    EXPECT_THAT(sink.events(), ElementsAre("started", "complete", "started"));
}

TEST_F(GameManagerTest, BlackListUntilThePublisherAnswersThenTheAOrBList) {
    // Three regular levels and two black ones. The different sizes let getMaxLevelIndex tell which
    // list is in force.
    GameManager& game = makeGame(3, false, 2);
    world.frames(2);
    EXPECT_EQ(loadedTemplateName(game), "Black 1");
    EXPECT_EQ(game.levels, game.blackLevels);
    EXPECT_EQ(game.getMaxLevelIndex(), 2);
    EXPECT_TRUE(log.contains(LogLevel::Info, "服务器配置屏蔽关卡成功！！"));

    // Stands in for the publisher's answer. The list is chosen again during the reload, so a
    // changed value needs one before it shows.
    ZORAManager::instance->mggq_V = 1;
    game.startRoutine(game.reloadLevel());
    world.frame();
    EXPECT_EQ(loadedTemplateName(game), "Level 1");
    EXPECT_EQ(game.levels, game.levelsA);
    EXPECT_EQ(game.getMaxLevelIndex(), 3);

    FeatureFlags::Instance->abLevelOrder = true;
    game.startRoutine(game.reloadLevel());
    world.frame();
    EXPECT_EQ(loadedTemplateName(game), "Level 3");  // list B is A reversed
    EXPECT_EQ(game.levels, game.levelsB);
}

TEST_F(GameManagerTest, ALevelStandingInTheSceneIsAdoptedWithoutTouchingCounters) {
    GameManager& game = makeGame();
    // Placed after makeGame but before the first frame, so that start-up finds it in the scene.
    // The comparison of addresses below shows that this very object is used, not a clone.
    Level& standing = world.createObject("Test Level").addComponent<Level>();
    world.frames(2);
    EXPECT_EQ(game.getLoadedLevel(), &standing);
    EXPECT_EQ(game.previouslyLoadedLevelIndex, 0);
    EXPECT_FALSE(log.mentions("Loading level"));
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 1);
}

// Fails on the start event alone; the other events keep the inherited behaviour. Its test adds it
// ahead of the recording sink, so a dispatch that stopped at the exception would leave that sink
// without its event.
class ThrowingSink : public AnalyticsHelper {
public:
    void OnLevelStarted(int, bool, const std::string&, int) override {
        throw std::runtime_error("back end down");
    }
};

TEST_F(GameManagerTest, ASinkThatThrowsIsLoggedAndTheOthersStillHearTheEvent) {
    GameManager& game = makeGame();
    game.sceneObject().addComponent<ThrowingSink>();
    auto& sink = game.sceneObject().addComponent<RecordingSink>();
    world.frames(2);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Found analytics helpers: 2"));
    EXPECT_TRUE(log.mentions("back end down"));
    EXPECT_THAT(sink.events(), ElementsAre("started"));
    EXPECT_EQ(loadedTemplateName(game), "Level 1");
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 1);
}

TEST_F(GameManagerTest, EachAnalyticsEventLogsItsLineAndReachesTheSinks) {
    GameManager& game = makeGame();
    auto& sink = game.sceneObject().addComponent<RecordingSink>();
    Level& special = makeTemplate("Crate Level");
    special.isSpecialLevel = true;
    special.specialLevelPackName = "Crate";
    game.loadLevelOnStart = false;
    world.frame();
    // Set after the start-up frame and before the load, so the events carry 7, a number that
    // differs from the position of the special level, 0.
    game.levelIndex = 7;
    game.loadLevel(&special, -1);
    // Three failures in a row is the lowest count above the limit of two, so the failed event
    // below brings a sixth event with it.
    game.numberOfLevelFailsInARow = 3;
    // Loading the special level has already issued a start event and its log line; both records
    // are emptied so that the lists below hold just the five calls that follow.
    sink.calls.clear();
    log.clear();

    game.issueLevelStartedAnalyticsEvent();
    game.issueLevelCompletedAnalyticsEvent();
    game.issueLevelSkippedAnalyticsEvent();
    game.issueLevelRestartdAnalyticsEvent();
    game.issueLevelFailedAnalyticsEvent("Level failed");

    const std::string context =
        " analytics event: Level Index: 7 Is Special: True Special Pack Name: Crate Special "
        "Level Index: 0 ";
    EXPECT_THAT(
        log.texts(LogLevel::Info),
        ElementsAre("Issuing Level Started" + context, "Issuing Level Completed" + context,
                    "Issuing Level Skipped" + context, "Issuing Level Restart" + context,
                    "Issuing Level Failed" + context, "Issuing LevelExcessiveFailures" + context));
    EXPECT_THAT(sink.events(),
                ElementsAre("started", "complete", "skipped", "restarted", "failed", "excessive"));
    // The last field is the number of failures in a row, filled in for this event.
    EXPECT_EQ(sink.calls.back(), (SinkCall{"excessive", 7, true, "Crate", 0, 3}));
}

TEST_F(GameManagerTest, AFailureCountsTowardsExcessiveFailuresOnlyAboveTwo) {
    GameManager& game = makeGame();
    auto& sink = game.sceneObject().addComponent<RecordingSink>();
    world.frames(2);
    // The count rises before it is compared: 1 and 2 stay quiet, and the third failure makes 3 >
    // 2, so "excessive" follows its "failed".
    game.handleLevelFailed("Level failed");
    game.handleLevelFailed("Level failed");
    EXPECT_THAT(sink.events(), ElementsAre("started", "failed", "failed"));
    game.handleLevelFailed("Level failed");
    EXPECT_THAT(sink.events(), ElementsAre("started", "failed", "failed", "failed", "excessive"));
    EXPECT_EQ(game.numberOfLevelFailsInARow, 3);
}

TEST_F(GameManagerTest, LoggingSwitchedOffByTheFlag) {
    GameManager& game = makeGame();
    // Changed before the first frame. The line that announces the setting is still written;
    // logging goes off after it, which is why the load leaves no trace although the level is
    // there.
    FeatureFlags::Instance->debugLoggingEnabled = false;
    world.frames(2);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Starting GameManager. Logging enabled: False"));
    EXPECT_FALSE(engine::Log::isEnabled());
    EXPECT_FALSE(log.mentions("Loading level"));
    EXPECT_EQ(loadedTemplateName(game), "Level 1");
}

TEST_F(GameManagerTest, ADialogFadingOutIsNotTheOneAnotherDialogReplaces) {
    GameManager& game = makeGame();
    game.loadLevelOnStart = false;
    game.modalTextDialogUI = &makeTemplate<UIModalTextDialog>("Modal");
    world.frame();
    // Refs rather than plain pointers, because hidden dialogs are destroyed while the test still
    // holds them.
    std::vector<engine::Ref<UIModalTextDialog>> shown;
    for (const char* message : {"one", "two", "three"}) {
        shown.emplace_back(game.showModalTextDialogUi("Title", message, true));
        // Each new dialog hides the one before. When "three" appears, "one" is 0.1 s into its 0.4
        // s fade and still in the scene; if the manager took it for the current dialog, "two"
        // would stay open.
        world.frames(6);  // 0.1 s: the dialog before is still fading out
    }
    // "one" is hidden after 6 frames and "two" after 12, and a fade takes 24, so they are gone
    // after 30 and 36. By the end of this step 48 frames have run.
    world.frames(30);  // every hidden dialog's 0.4 s fade has ended
    EXPECT_FALSE(shown[0]);
    EXPECT_FALSE(shown[1]);
    ASSERT_TRUE(shown[2]);
    EXPECT_FALSE(shown[2]->isHiding());
    EXPECT_EQ(world.findObjectsOfType<UIModalTextDialog>().size(), 1u);

    // By id, too, the dialog standing counts, not one fading out before it.
    UIModalTextDialog* rate = game.showModalTextDialogUi("Title", "four", true);
    rate->modalId = "rate";
    // An id that no dialog carries must leave the open one alone.
    game.hideModalById("store");
    EXPECT_FALSE(rate->isHiding());
    game.hideModalById("rate");
    EXPECT_TRUE(rate->isHiding());
}

}  // namespace
}  // namespace posegame::testing
