// The older reward screens: the day-based reward that fills towards its next unlock (with the
// pulse when this level reaches it) and the fortune wheel that spins once and moves on.

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "meta/rewards/FortuneWheelUI.h"
#include "meta/rewards/UIReward.h"
#include "tests/shell/ScreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace posegame::testing {
namespace {

// Builds both screens by hand from bare objects, with no shipped template, and checks them at
// chosen moments of their animation. Each screen is wired while its object is inactive, then
// activated and given a frame, so its start code finds the fields set. Time passes only through
// world frames, counted as 60 per second. Screens opened in one test share one game, and each
// `openReward` call moves that game to another level.
class OlderRewardScreensTest : public ScreenFixture {
protected:
    /// A reward screen on unlock levels `thresholds` for a player on level `level`.
    UIReward& openReward(GameManager& game, int level, std::vector<int> thresholds) {
        game.levelIndex = level;
        engine::SceneObject& object = world.createObject("Reward");
        object.setActive(false);
        auto& screen = object.addComponent<UIReward>();
        screen.game = &game;
        screen.unlockLevelIndexes = std::move(thresholds);
        // Sprites and messages run parallel to the thresholds: standing index 1 picks "shoe" and
        // "New shoes". A shorter threshold list leaves the last entries unused.
        screen.rewardSprites = {"hat", "shoe", "bag"};
        screen.unlockMessages = {"a hat", "New shoes", "a bag"};
        screen.rewardImage = &child(object, "Image").addComponent<engine::Image>();
        screen.rewardImageOutline = &child(object, "Outline").addComponent<engine::Image>();
        screen.unlockedText = &child(object, "Unlocked").addComponent<engine::Text>();
        screen.levelText = &child(object, "Day").addComponent<engine::Text>();
        object.setActive(true);
        world.frame();
        return screen;
    }
    engine::SceneObject& child(engine::SceneObject& parent, const char* name) {
        engine::SceneObject& made = world.createObject(name, &parent.transform());
        made.addComponent<engine::RectTransform>();
        return made;
    }
    // Rounds to the nearest frame, as 1.6 s gives 96 frames; truncating could drop a frame when
    // the float product falls just below a whole number.
    void runSeconds(float seconds) { world.frames(static_cast<int>(std::lround(seconds * 60))); }
};

TEST_F(OlderRewardScreensTest, TheStandingFollowsTheUnlockLevels) {
    struct Case {
        int level;
        std::vector<int> thresholds;
        int previous, next, index;
    };
    // Lives on the stack outside the world, which works because the test needs only the thresholds
    // to ask for a standing.
    UIReward reward;
    // The rows cover the edges. Level 10 sits on a threshold and counts as having passed it, so
    // its span is 10 to 15 with index 2. Level 3 lies below the first threshold and its span
    // starts at 1. Level 20 lies past the last, so previous and next are both 15 and the index
    // stays on the last entry, 2.
    for (const Case& c : {Case{7, {5, 10, 15}, 5, 10, 1}, Case{9, {5, 10, 15}, 5, 10, 1},
                          Case{20, {5, 10, 15}, 15, 15, 2}, Case{3, {5, 10}, 1, 5, 0},
                          Case{10, {5, 10, 15}, 10, 15, 2}}) {
        SCOPED_TRACE(c.level);
        reward.unlockLevelIndexes = c.thresholds;
        UIReward::Standing standing = reward.standingAt(c.level);
        EXPECT_EQ(standing.previous, c.previous);
        EXPECT_EQ(standing.next, c.next);
        EXPECT_EQ(standing.index, static_cast<size_t>(c.index));
    }
}

TEST_F(OlderRewardScreensTest, TheRewardFillsTowardsItsUnlockAndPulsesWhenReached) {
    GameManager& game = startGame();
    UIReward& seven = openReward(game, 7, {5, 10, 15});
    EXPECT_EQ(seven.levelText->text(), "Day 7");
    EXPECT_EQ(seven.unlockedText->text(), "NEW SHOES");
    // The fill starts at the share already covered, (7 - 5) / (10 - 5) = 2/5, and grows by this
    // level's step to (8 - 5) / 5 = 3/5. As that is short of 1, no pulse follows.
    EXPECT_FLOAT_EQ(seven.rewardImage->fillAmount(), 2.0f / 5);
    runSeconds(1.6f);
    EXPECT_NEAR(seven.rewardImage->fillAmount(), 3.0f / 5, 1e-3);
    EXPECT_FLOAT_EQ(seven.rewardImage->transform().localScale().x, 1.0f) << "no pulse";
    EXPECT_TRUE(seven.isNextRewardAvailable());

    UIReward& nine = openReward(game, 9, {5, 10, 15});
    // Level 9 fills to (10 - 5) / 5 = 1, which starts the pulse. Half a pulse after the 1.5 s the
    // image is near its largest; the second half, with 0.05 s (3 frames) to spare, brings it back
    // to scale 1.
    runSeconds(1.5f + UIReward::kPulseHalf);
    EXPECT_NEAR(nine.rewardImage->fillAmount(), 1.0f, 1e-3);
    EXPECT_GT(nine.rewardImage->transform().localScale().x, 1.1f) << "the pulse grows it";
    runSeconds(UIReward::kPulseHalf + 0.05f);
    EXPECT_NEAR(nine.rewardImage->transform().localScale().x, 1.0f, 0.02f);

    UIReward& below = openReward(game, 3, {5, 10});
    // Below the first threshold the span runs from 1 to 5, so the fill starts at (3 - 1) / (5 -
    // 1).
    EXPECT_FLOAT_EQ(below.rewardImage->fillAmount(), 2.0f / 4);

    UIReward& past = openReward(game, 20, {5, 10, 15});
    // Past the last threshold previous equals next, which leaves no span to fill, so both images
    // are hidden.
    EXPECT_FALSE(past.rewardImage->sceneObject().activeSelf());
    EXPECT_FALSE(past.rewardImageOutline->sceneObject().activeSelf());
    EXPECT_FALSE(past.isNextRewardAvailable());
}

TEST_F(OlderRewardScreensTest, TheWheelSpinsOnceThenTheScreenAdvancesAndHides) {
    GameManager& game = startGame();
    int before = game.levelIndex;
    engine::SceneObject& object = world.createObject("Wheel Screen");
    object.setActive(false);
    auto& wheel = object.addComponent<FortuneWheelUI>();
    wheel.game = &game;
    wheel.wheelCircle = &child(object, "Wheel").addComponent<engine::RectTransform>();
    object.setActive(true);
    world.frame();
    // One second after the spin delay the wheel is still turning. The next wait covers the rest of
    // the spin, the advance delay and 3 frames to spare, so a longer spin would need a longer wait
    // here.
    runSeconds(FortuneWheelUI::kSpinDelay + 1.0f);
    EXPECT_NE(wheel.wheelCircle->transform().localEulerAngles().z, 0.0f) << "spinning";
    EXPECT_FALSE(wheel.isHiding());
    runSeconds(1.0f + FortuneWheelUI::kAdvanceDelay + 0.05f);
    EXPECT_TRUE(wheel.isHiding());
    EXPECT_EQ(game.levelIndex, before + 1);
    wheel.advance();  // the button after the spin's own advance: nothing more
    EXPECT_EQ(game.levelIndex, before + 1);
}

}  // namespace
}  // namespace posegame::testing
