// The game-over screen: the skip placement and its one-time reward, the exit panel of special
// levels, the level's title customisation and the sound it plays.

#include "engine/ui/Button.h"
#include "meta/screens/SetTitleFailUICutomization.h"
#include "tests/meta/LevelScreenFixture.h"

#include <gmock/gmock.h>

namespace posegame::testing {
namespace {

using ::testing::ElementsAre;

// Each test fails the loaded level through the fixture's fail helper and then works the handlers
// of the screen that opens. The phone description given to startAt decides how the skip placement
// behaves: not ready, watched to the end, or closed early. Changes to the level, such as a title
// or the special flag, must be made before fail, because the screen reads them as it opens.
// Handlers are called twice to show that a repeated tap has no second effect.
class GameOverScreenTest : public LevelScreenFixture {
protected:
    // The frame lets the new screen start before it is used. A screen of another type throws,
    // which ends the test there instead of passing a null pointer on.
    BlendShapeGameOverUI& fail(GameManager& game) {
        game.getLoadedLevel()->finishLevelWithFailure();
        world.frame();
        auto* screen = dynamic_cast<BlendShapeGameOverUI*>(game.getUi());
        if (!screen) {
            throw std::logic_error("no game-over screen");
        }
        return *screen;
    }
};

TEST_F(GameOverScreenTest, ASkipNotReadyIsHidden) {
    GameManager& game = startAt(2, 3, R"({"channel": "huawei",
        "gameConfig": {"values": {"mggq": "1"}}, "ads": {"pass_mfzs": {"ready": false}}})");
    BlendShapeGameOverUI& screen = fail(game);
    EXPECT_FALSE(shown(screen.skipButton.get()));
    EXPECT_FALSE(screen.exitButtonPanel->activeSelf());
    // The exact list also shows that no other sound is played with the failure.
    EXPECT_THAT(playedNames(), ElementsAre("Fail"));
}

TEST_F(GameOverScreenTest, APaidSkipPassesTheFailedLevelOnce) {
    GameManager& game = startAt(2);
    game.getLoadedLevel()->sceneObject().addComponent<SetTitleFailUICutomization>().title =
        "So close!";
    BlendShapeGameOverUI& screen = fail(game);
    ASSERT_TRUE(shown(screen.skipButton.get()));
    EXPECT_EQ(screen.titleText->text(), "So close!");

    screen.handleSkipButtonClicked();
    screen.handleSkipButtonClicked();
    EXPECT_THAT(openedAds(), ElementsAre("banner", "pass_mfzs"));
    // The placement is open but has not paid out, so the index must still be the failed level's.
    EXPECT_EQ(game.levelIndex, 2);  // nothing until it pays out
    world.frames(3);
    // A lower bound, so the test does not depend on how many times the event is sent.
    EXPECT_GE(callCount("TJCustomEvent", "ad_video_ready"), 1);
    EXPECT_FALSE(screen.skipButton->isInteractable());
    EXPECT_EQ(game.levelIndex, 3);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 3);
    EXPECT_EQ(countOf("UITransition"), 1);
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "Level 3");
    // One "skipped" between the failure and the next start; the doubled tap adds no further event.
    EXPECT_THAT(sink->events(), ElementsAre("started", "failed", "skipped", "started"));
}

TEST_F(GameOverScreenTest, AnUnpaidSkipMayBeAskedForAgain) {
    GameManager& game = startAt(2, 3, R"({"channel": "huawei",
        "gameConfig": {"values": {"mggq": "1"}}, "ads": {"pass_mfzs": {"ends": "closedEarly"}}})");
    BlendShapeGameOverUI& screen = fail(game);
    screen.handleSkipButtonClicked();
    // The first placement must end, unpaid, before the second tap, which would otherwise fall into
    // the one still open.
    world.frames(3);
    screen.handleSkipButtonClicked();
    world.frames(3);
    EXPECT_THAT(openedAds(), ElementsAre("banner", "pass_mfzs", "pass_mfzs"));
    EXPECT_EQ(game.levelIndex, 2);
    // No reward means no transition, so the player stays on this screen with its input enabled.
    EXPECT_EQ(countOf("UITransition"), 0);
    EXPECT_TRUE(screen.inputEnabled);
}

TEST_F(GameOverScreenTest, ASpecialLevelShowsTheExitWhichLoadsTheCurrentLevelOnce) {
    GameManager& game = startAt(2);
    game.getLoadedLevel()->isSpecialLevel = true;
    BlendShapeGameOverUI& screen = fail(game);
    EXPECT_TRUE(screen.exitButtonPanel->activeSelf());
    screen.handleExitClick();
    screen.handleExitClick();
    EXPECT_EQ(countOf("UITransition"), 1);
    world.frames(40);
    // Level 2 was loaded before as well, so the name alone would prove little; the single
    // transition counted above shows that it was loaded again.
    EXPECT_EQ(loadedTemplateName(game), "Level 2");
}

}  // namespace
}  // namespace posegame::testing
