/*
 * Checks when a level should be shown in its easy form and what feeds that decision. The inputs
 * are the static duration of the last level, the static count of failures in a row and a feature
 * flag; the game controller updates the first two as levels load, fail and unload. Some tests set
 * the statics directly to probe the limits, others drive a whole game to see them filled in. The
 * last test covers components that read the result once, at the moment they are enabled.
 */
#include "shell/level/DisableGameObjectsIfLevelShouldBeEasy.h"
#include "shell/level/PlayerSkillTracker.h"
#include "shell/level/TriggerEventOnLevelFailCount.h"
#include "tests/shell/ShellFixture.h"

namespace posegame::testing {
namespace {

class PlayerSkillTrackerTest : public ShellFixture {};

TEST_F(PlayerSkillTrackerTest, EveryLevelIsEasyWithTheFlagOff) {
    FeatureFlags& flags = world.createObject("Flags").addComponent<FeatureFlags>();
    flags.dynamicDifficulty = false;
    // With the flag off the answer is true even though no slow level or failure has been recorded.
    // Turning it on brings the real rule back, which says false for the same state.
    EXPECT_TRUE(PlayerSkillTracker::shouldLevelBeEasy());
    flags.dynamicDifficulty = true;
    EXPECT_FALSE(PlayerSkillTracker::shouldLevelBeEasy());
}

TEST_F(PlayerSkillTrackerTest, SlowPreviousLevelsAndRepeatedFailuresMakeItEasy) {
    makeGame();  // the flags the tracker reads
    struct Case {
        float lastDuration;
        int failsInARow;
        bool easy;
    };
    // Both limits are probed from each side: 17 s is still normal and 17.01 s is easy, one failure
    // is normal and two are easy. Either condition is enough by itself.
    for (Case c : {Case{17.0f, 0, false}, Case{17.01f, 0, true}, Case{0, 1, false},
                   Case{0, 2, true}, Case{5, 4, true}}) {
        PlayerSkillTracker::lastLevelDuration = c.lastDuration;
        PlayerSkillTracker::numberOfLevelFailsInARow = c.failsInARow;
        EXPECT_EQ(PlayerSkillTracker::shouldLevelBeEasy(), c.easy)
            << c.lastDuration << " s, " << c.failsInARow << " fails";
    }
}

TEST_F(PlayerSkillTrackerTest, TheDurationRunsFromLoadToUnloadInGameTime) {
    GameManager& game = makeGame();
    // These frames let the controller start and load its first level, so the duration has a
    // beginning.
    world.frames(2);
    world.time().setTimeScale(0);
    world.frames(600);  // paused: no game time passes
    world.time().setTimeScale(1);
    // Eighteen seconds at 60 frames a second, just over the 17 s limit. Had the 600 paused frames
    // counted, the result would be about 28.
    world.frames(60 * 18);
    game.unloadLevel();
    EXPECT_NEAR(PlayerSkillTracker::lastLevelDuration, 18.0f, 0.05f);
    EXPECT_TRUE(PlayerSkillTracker::shouldLevelBeEasy());
}

TEST_F(PlayerSkillTrackerTest, AStoryLevelCountsAsTwentySeconds) {
    Level& level = world.createObject("Story Level").addComponent<Level>();
    PlayerSkillTracker::handleLevelUnloaded(level, true);
    // The fixed 20 replaces the measured time, which would be near zero here, and it lies above
    // the 17 s limit.
    EXPECT_EQ(PlayerSkillTracker::lastLevelDuration, 20.0f);
}

TEST_F(PlayerSkillTrackerTest, FailuresCountAcrossRestartsUntilAnotherLevelLoads) {
    GameManager& game = makeGame();
    world.frames(2);
    game.getLoadedLevel()->finishLevelWithFailure();
    // Reloading the same index keeps the failure count, so the second failure below brings it to
    // 2.
    game.startRoutine(game.reloadLevel(game.getLoadedLevel()->levelIndex));
    world.frame();
    EXPECT_FALSE(PlayerSkillTracker::shouldLevelBeEasy());
    game.getLoadedLevel()->finishLevelWithFailure();
    game.startRoutine(game.reloadLevel(game.getLoadedLevel()->levelIndex));
    world.frame();
    EXPECT_EQ(game.numberOfLevelFailsInARow, 2);
    EXPECT_TRUE(PlayerSkillTracker::shouldLevelBeEasy());

    // A different index clears the count. Level 2 is the middle one of three, so it holds the same
    // place in list A and in its reverse, list B.
    game.levelIndex = 2;
    game.startRoutine(game.reloadLevel());
    world.frame();
    EXPECT_EQ(loadedTemplateName(game), "Level 2");
    EXPECT_EQ(game.numberOfLevelFailsInARow, 0);
}

TEST_F(PlayerSkillTrackerTest, EasyFormComponentsActWhenEnabled) {
    makeGame();
    PlayerSkillTracker::numberOfLevelFailsInARow = 2;
    engine::SceneObject& hard = world.createObject("Hard part");
    engine::SceneObject& holder = world.createObject("Easy form");
    // Both components look at the count when enabled, so their fields and the listener must be set
    // while the holder is inactive.
    holder.setActive(false);
    holder.addComponent<DisableGameObjectsIfLevelShouldBeEasy>().objects = {&hard};
    auto& trigger = holder.addComponent<TriggerEventOnLevelFailCount>();
    trigger.numberOfLevelFailsInARow = 3;
    int fired = 0;
    trigger.listeners.addListener([&fired] { ++fired; });
    holder.setActive(true);
    // Two failures already make the level easy and hide the hard part, but the trigger has its own
    // threshold of 3 and stays quiet.
    EXPECT_FALSE(hard.activeSelf());
    EXPECT_EQ(fired, 0);

    // A new count is noticed only by enabling again, hence the switch off and on.
    holder.setActive(false);
    PlayerSkillTracker::numberOfLevelFailsInARow = 3;
    holder.setActive(true);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace posegame::testing
