// The game controller's outcomes and navigation over whole level loads: failure, restart,
// skip, advance, reset, the screens that replace a level, and what is persisted and reported.

#include "meta/packs/ChallengesLevelPackManager.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "meta/rewards/RequestReview.h"
#include "meta/rewards/RewardDefinition.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/VIPRewardUI.h"
#include "shell/screens/UIComplete.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using ::testing::ElementsAre;

// Drives the controller through its public calls and checks four things: the loaded template, the
// level index, the stored preference and the events sent. Loads take frames, so most checks on a
// new level follow two of them.
class LevelOutcomesTest : public ShellFixture {
protected:
    /// A started game at level `index` (the preference) with a recording sink, a game-over
    /// and a complete screen; level `index` is loaded.
    GameManager& startAt(int index, int levelCount = 3, bool showLevels = true) {
        // The preference has to be set before the game is made, since that is where the game takes
        // its starting level from.
        prefs().setInt("LevelIndex", index);
        prefs().setInt("prAppFirstLaunch", 0);
        GameManager& game = makeGame(levelCount, showLevels);
        game.gameOverUiPrefab = &makeTemplate<UIManager>("Game Over");
        game.gameCompleteUiPrefab = &makeTemplate<UIComplete>("Complete");
        // Added before the first frames run, so that the sink also records the started event of
        // the first load.
        sink = &game.sceneObject().addComponent<RecordingSink>();
        world.frames(2);
        return game;
    }
    // Screens are instances of templates, so expect names such as Game Over(Clone); without a
    // screen the name is empty.
    std::string screenName(const GameManager& game) const {
        UIManager* screen = game.getUi();
        return screen ? screen->name() : "";
    }

    /// A VIP track of one reward (level template "Reward Level"), due once the level number
    /// passes `requiredLevel`; it takes its reward when the game starts.
    RewardManager& makeTrack(int requiredLevel) {
        // Call this before startAt, as the track takes its reward when the game starts.
        auto& rewards = world.createObject("Rewards").addComponent<RewardManager>();
        LevelDefinitionList& list = makeList("Reward List", {}, &rewards.transform());
        auto& due =
            world.createObject("Reward 1", &list.transform()).addComponent<RewardDefinition>();
        due.levelPrefab = &makeTemplate("Reward Level");
        due.requiredLevelIndex = requiredLevel;
        rewards.levelDefinitionList = &list;
        return rewards;
    }

    // Belongs to the game's object and is null until startAt has run.
    RecordingSink* sink = nullptr;
};

TEST_F(LevelOutcomesTest, FailThenRestartReloadsTheSameLevelAndReportsIt) {
    GameManager& game = startAt(2);
    Level* failed = game.getLoadedLevel();
    failed->finishLevelWithFailure();
    EXPECT_EQ(screenName(game), "Game Over(Clone)");
    EXPECT_EQ(game.numberOfLevelFailsInARow, 1);

    game.handleRestartGame(true, false);
    world.frames(2);
    EXPECT_EQ(loadedTemplateName(game), "Level 2");
    // The old pointer serves for comparison alone; its level has been replaced and must not be
    // dereferenced any more.
    EXPECT_NE(game.getLoadedLevel(), failed);
    EXPECT_EQ(game.levelIndex, 2);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 2);
    EXPECT_EQ(game.numberOfLevelFailsInARow, 1);  // the same level number: the count stays
    EXPECT_THAT(sink->events(), ElementsAre("started", "failed", "restarted", "started"));
    // The restart event names the restarted level, not the empty gap of the reload.
    EXPECT_EQ(sink->calls[2], (SinkCall{"restarted", 2, false, "", 2}));
}

TEST_F(LevelOutcomesTest, RestartReloadsTheLevelsOwnTemplateAfterTheListChanged) {
    GameManager& game = startAt(1, 3, false);
    EXPECT_EQ(loadedTemplateName(game), "Black 1");
    // From here a fresh lookup would pick from the other list. The restart must still give Black
    // 1, so it has to reuse the template of the loaded level.
    ZORAManager::instance->mggq_V = 1;  // the publisher's answer: the A list from now on
    game.handleRestartGame(true, false);
    world.frames(2);
    EXPECT_EQ(loadedTemplateName(game), "Black 1");
}

TEST_F(LevelOutcomesTest, ARestartRefusedByTheLevelDoesNothing) {
    class StayingLevel : public Level {
    public:
        bool canRestartLevel() override { return false; }
    };
    GameManager& game = startAt(1);
    Level* loaded = game.getLoadedLevel();
    loaded->sceneObject().addComponent<StayingLevel>();
    // The object now carries two levels. The new one is the last in the list and is made the
    // current one, so its refusal is what the restart meets.
    game.level = loaded->sceneObject().getComponents<Level>().back();
    game.handleRestartGame(true, true);
    world.frames(2);
    EXPECT_EQ(game.getLoadedLevel()->sceneObject().name(), loaded->sceneObject().name());
    // The refusal comes before any report: no restarted event is sent.
    EXPECT_THAT(sink->events(), ElementsAre("started"));
}

TEST_F(LevelOutcomesTest, SkippingOnlySendsTheSkippedEvent) {
    GameManager& game = startAt(1);
    Level* loaded = game.getLoadedLevel();
    game.handleLevelSkipped();
    world.frames(2);
    EXPECT_EQ(game.getLoadedLevel(), loaded);
    EXPECT_EQ(game.levelIndex, 1);
    // Skipping is a report and no navigation: level and index stay, and moving on is left to
    // others.
    EXPECT_THAT(sink->events(), ElementsAre("started", "skipped"));
}

TEST_F(LevelOutcomesTest, CompletingShowsTheCompleteScreenOverTheLevelAndAdvancingLoadsTheNext) {
    GameManager& game = startAt(1);
    Level* won = game.getLoadedLevel();
    won->finishLevelWithSuccess();
    game.handleLevelComplete();
    EXPECT_EQ(screenName(game), "Complete(Clone)");
    EXPECT_EQ(game.getLoadedLevel(), won);
    EXPECT_EQ(game.levelIndex, 1);  // the complete screen advances the index itself

    // Index and preference change within this call, before any frame has run; the level itself
    // follows in the frames below.
    game.handleAdvanceLevel(true, true, true, true);
    EXPECT_EQ(game.levelIndex, 2);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 2);
    world.frames(2);
    EXPECT_EQ(loadedTemplateName(game), "Level 2");
    EXPECT_THAT(sink->events(), ElementsAre("started", "complete", "started"));
}

TEST_F(LevelOutcomesTest, AdvancingWithADueVipRewardShowsTheRewardScreenWithoutALevel) {
    // The reward is due once the number passes 2, and the game starts at 3.
    RewardManager& rewards = makeTrack(2);
    GameManager& game = startAt(3);
    game.rewardUiPrefab = &makeTemplate<VIPRewardUI>("Reward");

    game.handleAdvanceLevel(true, true, true, false);
    EXPECT_EQ(screenName(game), "Reward(Clone)");
    EXPECT_TRUE(static_cast<VIPRewardUI*>(game.getUi())->showAdOnStart == false);
    // The reward screen replaces the level, whereas the complete screen leaves it loaded
    // underneath.
    EXPECT_EQ(game.getLoadedLevel(), nullptr);
    EXPECT_FLOAT_EQ(rewards.currentRewardPercentage, 10);
    // The index has already moved on to 4, so closing the reward screen loads a level without
    // counting again.
    EXPECT_EQ(game.levelIndex, 4);

    game.transitionToNextLevel(true, true, nullptr);  // the reward screen closes
    world.frames(2);
    EXPECT_EQ(loadedTemplateName(game), "Level 1");  // 4 wraps to the first of three
}

TEST_F(LevelOutcomesTest, ADueVipRewardWithoutItsTemplateLeavesTheLevelAndMovesOn) {
    makeTrack(2);
    GameManager& game = startAt(3);
    Level* played = game.getLoadedLevel();

    // No reward template has been set. The check for it must come before anything is torn down, or
    // the player would be left with neither a level nor a screen.
    game.showRewardUi();
    EXPECT_EQ(game.getLoadedLevel(), played);
    EXPECT_NE(game.getUi(), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "GameManager has no rewardUiPrefab: the level and the current "
                             "screen stay"));

    // The due reward must not block the way either: without its screen the advance goes straight
    // to the next level.
    game.handleAdvanceLevel(true, true, true, false);
    world.frames(2);
    EXPECT_EQ(loadedTemplateName(game), "Level 1");  // 4 wraps to the first of three
    EXPECT_EQ(game.levelIndex, 4);
}

TEST_F(LevelOutcomesTest, PassingTheEndOfTheListByOneLevelMarksEveryPackOnce) {
    // The pack builds its keys from its name when it is created, as content sets it first.
    engine::SceneObject& storyObject = world.createObject("Story");
    storyObject.setActive(false);
    auto& story = storyObject.addComponent<LoveStoryLevelPackManager>();
    story.name = "Story";
    storyObject.setActive(true);
    auto& challenges = world.createObject("Challenges").addComponent<ChallengesLevelPackManager>();
    auto& rewards = world.createObject("Rewards").addComponent<RewardManager>();
    GameManager& game = startAt(3);
    // With three levels the last valid index is 3. Step 4 marks nothing, and the marks come at 5,
    // so merely reaching the end is not enough.
    EXPECT_TRUE(game.incrementLevelIndex());  // 4: the end of the list
    EXPECT_FALSE(story.exclamationMark);
    EXPECT_TRUE(game.incrementLevelIndex());  // 5 = maxLevelIndex + 2
    EXPECT_TRUE(story.exclamationMark);
    EXPECT_TRUE(challenges.exclamationMark);
    EXPECT_TRUE(rewards.exclamationMark);
    // The key starts with the name given to the pack above, which is why that name had to be set
    // before the pack became active.
    EXPECT_EQ(prefs().getInt("StoryExclamationMark", 0), 1);
    EXPECT_EQ(prefs().getInt("VIPExclamationMark", 0), 1);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 5);
}

TEST_F(LevelOutcomesTest, IndexStepsAreRefusedForSpecialLevels) {
    GameManager& game = startAt(2);
    game.getLoadedLevel()->isSpecialLevel = true;
    EXPECT_FALSE(game.incrementLevelIndex());
    EXPECT_FALSE(game.decrementLevelIndex());
    // The advance is still carried out, but with the index unchanged it loads level 2 again.
    game.handleAdvanceLevel(true, true, true, true);
    EXPECT_TRUE(log.contains(
        engine::LogLevel::Info,
        "GameManager.handleAdvanceLevel(): Level index is not incremented (special level)"));
    world.frames(2);
    EXPECT_EQ(game.levelIndex, 2);
    EXPECT_EQ(loadedTemplateName(game), "Level 2");
}

TEST_F(LevelOutcomesTest, ADecrementReachesThePreferencesOnlyAtTheNextLoad) {
    GameManager& game = startAt(3);
    EXPECT_TRUE(game.decrementLevelIndex());
    EXPECT_TRUE(game.wasLevelIndexDecrementedSinceLastIncrement);
    // The step from 3 to 2 is held in memory: the preference keeps 3 until the reload below writes
    // 2.
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 3);
    game.handleRestartGame(false, false);
    world.frames(2);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 2);
    EXPECT_TRUE(game.incrementLevelIndex());
    EXPECT_FALSE(game.wasLevelIndexDecrementedSinceLastIncrement);
}

TEST_F(LevelOutcomesTest, InterceptorsTakeOverCompletionAndRestart) {
    GameManager& game = startAt(1);
    int completions = 0;
    int restarts = 0;
    Level* loaded = game.getLoadedLevel();
    // A level with interceptors handles the event itself, so the controller must neither load nor
    // replace anything.
    loaded->willInterceptCompletion = [&completions] { ++completions; };
    loaded->willInterceptRestart = [&restarts] { ++restarts; };
    game.handleAdvanceLevel(true, true, false, false);
    game.handleRestartGame(true, false);
    world.frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(game.getLoadedLevel(), loaded);
    EXPECT_EQ(game.levelIndex, 2);
    // The index has gone from 1 to 2 although the first level is still loaded, and the restart
    // event carries the new number.
    EXPECT_EQ(sink->calls.back(), (SinkCall{"restarted", 2, false, "", 1}));
}

TEST_F(LevelOutcomesTest, ResetGoesBackToLevelOneAndPersistsItWhenItLoads) {
    GameManager& game = startAt(3);
    game.handleResetGame();
    // The reset does not touch the preference by itself; the stored 3 becomes 1 when the first
    // level loads.
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 3);
    world.frames(2);
    EXPECT_EQ(loadedTemplateName(game), "Level 1");
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 1);
}

TEST_F(LevelOutcomesTest, DeveloperNavigationStepsAndWrapsToTheLastLevel) {
    GameManager& game = startAt(1);
    // Stepping back from 1 goes to the last level, and here the index itself becomes 3.
    game.loadPrevLevel();
    world.frames(2);
    EXPECT_EQ(game.levelIndex, 3);
    EXPECT_EQ(loadedTemplateName(game), "Level 3");
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 3);
    game.loadNextLevel();
    world.frames(2);
    EXPECT_EQ(loadedTemplateName(game), "Level 1");  // 4 wraps
    // Forwards the index is not wrapped: it stays 4, and the template is found by counting round,
    // as (4 - 1) % 3 + 1 = 1.
    EXPECT_EQ(game.levelIndex, 4);
}

TEST_F(LevelOutcomesTest, AReviewLevelNeverOpensTheCompleteScreenWithAnAdFirst) {
    // The ad comes first in one of the four combinations: the flag is set and the level does not
    // ask for a review.
    struct Case {
        bool adBeforeWin;
        bool review;
        bool showAdOnStart;
    };
    GameManager& game = startAt(1);
    Level& level = *game.getLoadedLevel();
    for (Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false},
                   Case{false, true, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "adBeforeWin " << c.adBeforeWin << " review " << c.review);
        FeatureFlags::Instance->adBeforeWin = c.adBeforeWin;
        // All four rows share one level, so the review component is added or removed until it
        // matches the row. The pointer from this condition is still in scope in the else branch,
        // where null means that none is there yet.
        if (RequestReview* review = level.getComponent<RequestReview>(); review && !c.review) {
            world.destroyImmediate(*review);
        } else if (!review && c.review) {
            level.sceneObject().addComponent<RequestReview>();
        }
        EXPECT_EQ(game.isReviewLevel(), c.review);
        // Called once per row with no advance in between, so each call opens a new complete screen
        // over the same level.
        game.handleLevelComplete();
        auto* screen = dynamic_cast<UIComplete*>(game.getUi());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->showAdOnStart, c.showAdOnStart);
    }
}

}  // namespace
}  // namespace posegame::testing
