// The love story's meta screen in the shipped story levels: the play button's rule, buying
// the items and starting the posing, the gem button, the exit, and a level whose items are
// all owned already.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/cutscenes/CutScene.h"
#include "gameplay/hints/ExclamationMarkSprite.h"
#include "meta/story/ItemUI.h"
#include "meta/story/MetaCanvas.h"
#include "tests/meta/StoryFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace posegame::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Puts a player with a known coin balance into the latest story level and works its item shop
// through the same handlers and button events a tap would reach. `openStory` prepares everything
// in order: story, game, level, then 40 frames for the level to settle. The other helpers look
// things up afresh from the loaded level, so they follow a reload. After each action a test runs
// frames, then compares coins, opened ads, the visible panels and the name of the current step.
class MetaScreenTest : public StoryFixture {
protected:
    /// The game at main level 2 with `balance` coins, the first story level open.
    GameManager& openStory(int balance) {
        // The story has to exist before the game starts, and the game before the level loads:
        // `story` is used two lines further down.
        makeShippedStory();
        GameManager& game = startWithCoins(2, balance);
        story->loadLatestLevel();
        world.frames(40);
        return game;
    }
    // The `true` lets the search reach inactive objects. The test with owned items depends on it,
    // since it reads the canvas after the canvas has been switched off.
    MetaCanvas* meta(GameManager& game) {
        return game.getLoadedLevel()->sceneObject().getComponentInChildren<MetaCanvas>(true);
    }
    // Copes with a loaded level of another type and with a level that has no current step, so a
    // test fails on the name comparison and not on a null pointer.
    std::string currentStep(GameManager& game) {
        auto* level = dynamic_cast<BlendShapeLevel*>(game.getLoadedLevel());
        CutScene* step = level ? level->currentCutScene.get() : nullptr;
        return step ? step->name() : "";
    }
    ItemUI& tile(MetaCanvas& canvas, const std::string& id) {
        for (const engine::Ref<ItemUI>& candidate : canvas.itemuis) {
            if (candidate->itemModel->itemId == id) {
                return *candidate;
            }
        }
        // Throwing lets the function return a reference: a mistyped id ends the test with its name
        // in the message.
        throw std::logic_error("no tile of " + id);
    }
    // Gives false both for a tile without a mark and for a tile whose mark is switched off.
    static bool markShown(ItemUI& tile) {
        auto* mark = tile.sceneObject().getComponentInChildren<ExclamationMarkSprite>(true);
        return mark && mark->sceneObject().activeSelf();
    }
};

TEST_F(MetaScreenTest, PlayWithAnItemMissingShowsTheMessageAndAsksForNoPlacement) {
    GameManager& game = openStory(399);
    MetaCanvas* canvas = meta(game);
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->isActiveAndEnabled());
    EXPECT_EQ(canvas->itemuis.size(), 2u);
    EXPECT_FALSE(markShown(tile(*canvas, "ice-cream")));  // 399 do not cover 400
    EXPECT_EQ(currentStep(game), "Meta");

    // Starting from zero proves that the click raised the alpha. The message is still visible
    // after 60 frames and has faded out by frame 150.
    canvas->noUnlockText->setAlpha(0);
    canvas->playButton->onClick().invoke();
    world.frames(60);
    EXPECT_GT(canvas->noUnlockText->alpha(), 0.3f);
    EXPECT_THAT(openedAds(), Not(Contains("level_win_mfzs")));
    EXPECT_FALSE(canvas->storyStarted);
    EXPECT_EQ(currentStep(game), "Meta");
    world.frames(90);
    EXPECT_LT(canvas->noUnlockText->alpha(), 0.01f);

    canvas->handleExitClick();
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "Level 2");
}

TEST_F(MetaScreenTest, BuyingTheItemsThenPlayingStartsThePosing) {
    GameManager& game = openStory(400);
    MetaCanvas& canvas = *meta(game);
    ItemUI& iceCream = tile(canvas, "ice-cream");
    EXPECT_TRUE(markShown(iceCream));
    EXPECT_EQ(iceCream.itemPriceTexts.front()->text(), "400");

    engine::Transform* buy = iceCream.transform().find("Purchase Button");
    // Fires the button's own event and not a canvas handler, so the wiring inside the tile is
    // tested too. The price of 400 takes the balance of 400 to exactly 0.
    buy->sceneObject().getComponent<engine::Button>()->onClick().invoke();
    EXPECT_EQ(coins->getCurrencyCount(), 0);
    EXPECT_TRUE(iceCream.itemOwned->activeSelf());
    EXPECT_FALSE(markShown(iceCream));
    // Counted before another frame runs, so the coins must be spawned by the purchase itself.
    EXPECT_EQ(countNamed("Coin(Clone)"), 20);

    canvas.playButton->onClick().invoke();
    EXPECT_THAT(openedAds(), Contains("level_win_mfzs"));
    // The placement answers in a later frame. Before that only the opened ad can be checked; the
    // posing starts after the answer.
    world.frames(3);
    EXPECT_TRUE(canvas.storyStarted);
    EXPECT_GE(callCount("TJCustomEvent", "ad_video_ready"), 1);
    EXPECT_FALSE(canvas.sceneObject().activeSelf());
    EXPECT_FALSE(canvas.exitButtonPanel->activeSelf());
    EXPECT_EQ(currentStep(game), "Wave");
}

TEST_F(MetaScreenTest, TheGemButtonPaysAHundredCoinsAndReopensTheLatestStoryLevel) {
    GameManager& game = openStory(0);
    MetaCanvas& canvas = *meta(game);
    ASSERT_TRUE(canvas.gemButton->sceneObject().activeSelf());
    // A Ref turns false once its object is destroyed, which shows that the level was replaced. A
    // plain pointer would dangle here.
    engine::Ref<Level> before(game.getLoadedLevel());
    canvas.handleGemButtonClick();
    EXPECT_THAT(openedAds(), Contains("shop_mfzs"));
    world.frames(3);
    EXPECT_EQ(coins->getCurrencyCount(), 100);
    world.frames(40);
    EXPECT_FALSE(before);  // replaced by a new copy
    EXPECT_EQ(loadedTemplateName(game), "Story 001 First Date");
}

TEST_F(MetaScreenTest, ALevelWhoseItemsAreOwnedStartsThePosingAtOnce) {
    // Must be stored before the level loads, because ownership decides how the level opens. With 0
    // coins nothing could be bought, so reaching "Wave" can come only from this entry.
    prefs().setString("Item_ice-cream", "Purchased");
    GameManager& game = openStory(0);
    EXPECT_FALSE(meta(game)->sceneObject().activeSelf());
    EXPECT_EQ(currentStep(game), "Wave");
}

TEST_F(MetaScreenTest, WithoutItsPlacementsThePlayAndGemButtonsHide) {
    makeShippedStory();
    GameManager& game = startAt(2, 3, kLevelPhone);
    story->loadLatestLevel();
    world.frames(40);
    MetaCanvas& canvas = *meta(game);
    EXPECT_FALSE(canvas.playButton->sceneObject().activeSelf());
    EXPECT_FALSE(canvas.gemButton->sceneObject().activeSelf());
    // The exit stays, so a player who can neither play nor earn coins can still leave the level.
    EXPECT_TRUE(canvas.exitButtonPanel->activeSelf());
}

}  // namespace
}  // namespace posegame::testing
