// The level-complete screen: the level number advanced and stored once as it opens, the coin
// grant with its count-up and flying coins, the cases that pay nothing, replay, the
// customisation of the title, and the one-tap navigation.

#include "engine/ui/Button.h"
#include "gameplay/hud/ProgressionCircle.h"
#include "gameplay/hud/ProgressionPanel.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "meta/screens/CurrencyMultiplier.h"
#include "meta/screens/TitleCompletionUICustomization.h"
#include "shell/level/UnlockableItemModel.h"
#include "tests/meta/LevelScreenFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace posegame::testing {
namespace {

using ::testing::ElementsAre;

// The cases start a game at a stored level, adjust flags or the loaded level, win it, and then
// compare the screen with the stored preferences, the placements opened and the sounds played.
// Adjustments belong between startAt, which builds the game and loads the level, and win, which
// opens the screen and runs its first frame. Waiting is done in frames, so the counts passed to
// world.frames() decide which stage of the coin animation a check sees. Derived fixtures add a
// parameter or an unlockable item to the same sequence.
class CompleteScreenTest : public LevelScreenFixture {
protected:
    // The cast brings the iterator difference type down to int, so the results compare with plain
    // int literals.
    int count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

// Starts at level 2, so the win must leave 3 both in the game and in the preferences, and the
// continue taps must leave it there.
TEST_F(CompleteScreenTest, WinningStoresTheNextLevelOnceAndCountsFiftyCoinsUp) {
    GameManager& game = startAt(2);
    BlendShapeCompleteUI& screen = win(game);

    EXPECT_TRUE(screen.levelIndexIncremented);
    EXPECT_EQ(game.levelIndex, 3);
    // The fallback of -1 is no level in use here, so a key that was not written fails the check
    // instead of matching by chance.
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 3);
    EXPECT_TRUE(game.requireAdWhenNavigatingToNextLevel);
    EXPECT_TRUE(shown(screen.continueButton.get()));
    EXPECT_FALSE(shown(screen.claimButton.get()));
    EXPECT_FALSE(shown(screen.replayButton.get()));  // showReplayButton is off
    EXPECT_FALSE(screen.exitButtonPanel->activeSelf());
    EXPECT_FALSE(shown(screen.currencyMultiplier.get()));

    // The grant is made at once and stored; the shown balance waits a second, then counts.
    EXPECT_EQ(coins->getCurrencyCount(), 50);
    EXPECT_EQ(prefs().getInt("CurrencyCount", -1), 50);
    EXPECT_EQ(screen.currencyCountText->text(), "0");
    // The frame inside win counts too: 59 frames at about 16 ms (125 frames make 2 s) are roughly
    // 0.94 s, just short of the one-second wait.
    world.frames(58);
    EXPECT_EQ(countNamed("Coin(Clone)"), 0);
    // Now 63 frames, about 1.01 s, have passed, so the coins exist while the balance has long been
    // granted.
    world.frames(4);
    EXPECT_EQ(countNamed("Coin(Clone)"), 20);
    EXPECT_EQ(count(playedNames(), "SuddenReward"), 20);
    EXPECT_EQ(count(playedNames(), "applyingMore"), 0);
    // A further quarter of a second or so brings the second sound once per coin; checking it at 0
    // first shows that it belongs to a later stage than the spawn.
    world.frames(16);
    EXPECT_EQ(count(playedNames(), "applyingMore"), 20);
    world.frames(50);
    EXPECT_EQ(screen.currencyCountText->text(), "50");
    EXPECT_EQ(countNamed("Coin(Clone)"), 0);  // each one destroyed at the badge

    // Continue moves on without a second advance, once however often it is tapped.
    screen.handleAdvanceLevelClick();
    screen.handleAdvanceLevelClick();
    // ElementsAre compares the whole list in order, so a second "level_win" from the repeated tap
    // would fail here.
    EXPECT_THAT(openedAds(), ElementsAre("banner", "level_win"));  // the banner as it opened
    EXPECT_EQ(callCount("TJCustomEvent", "app_home_show"), 1);
    EXPECT_EQ(countOf("UITransition"), 1);
    // Gives the transition time to replace the level; the loaded template is read after that.
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "Level 3");
    // The index was already 3 when the screen opened. An advance in the click handler as well
    // would give 4 and skip a level.
    EXPECT_EQ(game.levelIndex, 3);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 3);
}

/// What a win pays: one case of the table.
struct PayCase {
    // Becomes the last part of the test's name, so it has to be unique among the cases and free of
    // spaces and punctuation.
    const char* name;
    int level;
    /// 0: a normal level, 1: a love-story level, 2: a special level of another pack.
    int kind;
    bool multiplierFlag;
    // The whole balance after the win, which equals the grant because the game starts with no
    // coins.
    int granted;
    int flyingCoins;
    bool multiplierShown;
    const char* title;
};

class WinPayTest : public CompleteScreenTest, public ::testing::WithParamInterface<PayCase> {};

// The pack and the special flag are put on the loaded level before the win, since the screen
// chooses title, pay and buttons from them as it opens.
TEST_P(WinPayTest, PaysWhatTheLevelAllows) {
    const PayCase& c = GetParam();
    GameManager& game = startAt(c.level);
    Level& level = *game.getLoadedLevel();
    if (c.kind == 1) {
        // The component's name must equal the specialLevelPackName set next; that match is what
        // tells kind 1 from kind 2, whose level names no pack.
        world.createObject("Story").addComponent<LoveStoryLevelPackManager>().name = "LoveStory";
        level.specialLevelPackName = "LoveStory";
    }
    level.isSpecialLevel = c.kind != 0;
    FeatureFlags::Instance->currencyMultiplier = c.multiplierFlag;
    BlendShapeCompleteUI& screen = win(game);
    // With the frame in win this is 63 frames, past the one-second wait but before the coins reach
    // the badge, so all 20 can be counted.
    world.frames(62);
    EXPECT_EQ(coins->getCurrencyCount(), c.granted);
    EXPECT_EQ(countNamed("Coin(Clone)"), c.flyingCoins);
    EXPECT_EQ(shown(screen.currencyMultiplier.get()), c.multiplierShown);
    // Continue and the multiplier exclude each other: the screen offers one or the other.
    EXPECT_EQ(shown(screen.continueButton.get()), !c.multiplierShown);
    EXPECT_EQ(screen.titleText->text(), c.title);
    // A special level leaves the main progress alone, so a win at 2 stays at 2 instead of becoming
    // 3.
    EXPECT_EQ(game.levelIndex, c.kind == 0 ? c.level + 1 : c.level);
}

// The multiplier goes by the index after the advance: winning level 3 gives 4 and still pays 50
// directly, while winning level 4 gives 5 and shows the multiplier with nothing granted yet.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinPayTest,
    ::testing::Values(PayCase{"NormalLevel", 2, 0, false, 50, 20, false, "LEVEL COMPLETE"},
                      PayCase{"LoveStoryLevel", 2, 1, false, 0, 0, false, "闯关成功!"},
                      PayCase{"OtherPacksLevel", 2, 2, false, 0, 0, false, "LEVEL COMPLETE"},
                      PayCase{"MultiplierFromLevelFive", 4, 0, true, 0, 0, true, "LEVEL COMPLETE"},
                      PayCase{"NoMultiplierUpToLevelFour", 3, 0, true, 50, 20, false,
                              "LEVEL COMPLETE"}),
    [](const ::testing::TestParamInfo<PayCase>& info) { return std::string(info.param.name); });

class ReplayTest : public CompleteScreenTest, public ::testing::WithParamInterface<bool> {};

// The parameter selects the oppo channel, where a panel has to be accepted before the replay
// placement opens; elsewhere the tap opens it directly.
TEST_P(ReplayTest, TakesTheAdvanceBackOnceAndTheSecondWinPaysNothing) {
    bool oppo = GetParam();
    GameManager& game = startAt(2, 3, oppo ? kLevelOppoPhone : kLevelPhone);
    FeatureFlags::Instance->showReplayButton = true;
    BlendShapeCompleteUI& screen = win(game);
    EXPECT_TRUE(shown(screen.replayButton.get()));
    EXPECT_EQ(game.levelIndex, 3);

    screen.handleRestartGameAfterSuccessClick();
    screen.handleRestartGameAfterSuccessClick();
    if (oppo) {
        // An assertion rather than an expectation, because the next steps press a button of this
        // panel.
        ASSERT_TRUE(publisher->IsAdPanelShow());
        EXPECT_EQ(game.levelIndex, 3);  // nothing before the panel is accepted
        adPanel().OnAgain();
        adPanel().OnAgain();
    }
    // Looks at the last entry, as the banner comes first in the list.
    EXPECT_EQ(openedAds().back(), oppo ? "restart_game" : "extra_win");
    // Back from 3 to 2. If the repeated tap or acceptance also counted, the index would fall to 1
    // and the wrong level would load.
    EXPECT_EQ(game.levelIndex, 2);
    EXPECT_EQ(countOf("UITransition"), 1);
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "Level 2");

    // The replayed level opens a screen of its own, so it is fetched again through win instead of
    // reusing the earlier reference.
    BlendShapeCompleteUI& again = win(game);
    // Waits beyond the one-second delay, so coins arriving late would also show in the balance,
    // which must stay at the 50 of the first win.
    world.frames(62);
    EXPECT_EQ(game.levelIndex, 3);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 3);
    EXPECT_FALSE(again.allowAddingCurrency);
    EXPECT_EQ(coins->getCurrencyCount(), 50);
}

INSTANTIATE_TEST_SUITE_P(Channels, ReplayTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Oppo" : "OtherChannels");
                         });

TEST_F(CompleteScreenTest, ALevelsCustomizationSetsTheTitle) {
    GameManager& game = startAt(1);
    // Added to the level's own scene object before the win, because the title is read when the
    // screen opens.
    game.getLoadedLevel()->sceneObject().addComponent<TitleCompletionUICustomization>().title =
        "Perfect pose!";
    EXPECT_EQ(win(game).titleText->text(), "Perfect pose!");
}

/// Level 4 of five unlocks the item "Crown" after three steps (levels 1 to 3 count towards it).
class ItemProgressTest : public CompleteScreenTest {
protected:
    // startAt has to run first: it creates the five templates, of which index 3 is "Level 4". The
    // level list is initialised again once the item is attached, as the game was built before the
    // item existed.
    GameManager& startWithItem(int level, engine::SceneObject* rewardScene = nullptr) {
        GameManager& game = startAt(level, 5);
        FeatureFlags::Instance->abUnlocks = true;
        auto& item = levelTemplates[3]->sceneObject().addComponent<UnlockableItemModel>();
        item.itemDisplayName = "Crown";
        item.itemPrefab = rewardScene;
        levelTemplates[3]->unlockableItem = &item;
        game.levels->initialize();
        return game;
    }
    // The chest is tested before the colour, so the last circle reports "chest" whatever colour it
    // has. Every child of the container must carry a ProgressionCircle.
    static std::vector<std::string> circles(const BlendShapeCompleteUI& screen) {
        std::vector<std::string> states;
        for (const auto& child : screen.progressionPanel->circleContainer->children()) {
            const auto* circle = child->getComponent<ProgressionCircle>();
            states.push_back(circle->chestImage->sceneObject().activeSelf() ? "chest"
                             : circle->isGreen()                            ? "green"
                                                                            : "orange");
        }
        return states;
    }
};

// With level 2 won, two of the three steps are done: two green, one orange, then the chest.
TEST_F(ItemProgressTest, EachLevelTowardsTheItemTurnsItsCircleGreen) {
    GameManager& game = startWithItem(2);
    BlendShapeCompleteUI& screen = win(game);
    ASSERT_NE(screen.unlockable.get(), nullptr);
    EXPECT_TRUE(screen.progressionPanel->sceneObject().activeSelf());
    EXPECT_THAT(circles(screen), ElementsAre("green", "green", "orange", "chest"));
    EXPECT_TRUE(shown(screen.continueButton.get()));
    EXPECT_FALSE(screen.progressionPanel->unlockedText->sceneObject().activeSelf());
}

// Winning level 3 completes the third step, so claim replaces continue and the item panel replaces
// the row of circles.
TEST_F(ItemProgressTest, TheUnlockingLevelShowsTheRewardAndItsClaimSkipsTheRewardScreen) {
    engine::SceneObject& reward = world.createObject("Crown Scene");
    reward.setActive(false);
    GameManager& game = startWithItem(3, &reward);
    BlendShapeCompleteUI& screen = win(game);
    EXPECT_EQ(screen.progressionPanel->unlockedText->text(), "解锁 Crown");
    EXPECT_FALSE(shown(screen.continueButton.get()));
    EXPECT_TRUE(shown(screen.claimButton.get()));
    EXPECT_FALSE(screen.progressionPanel->sceneObject().activeSelf());
    EXPECT_TRUE(screen.unlockedItemPanel->activeSelf());
    EXPECT_EQ(count(playedNames(), "ChestUnlock"), 1);

    screen.handleClaimUnlockableLevelClick();
    screen.handleClaimUnlockableLevelClick();
    // Claiming opens "game_win" where continue would open "level_win", and once for both taps.
    EXPECT_THAT(openedAds(), ElementsAre("banner", "game_win"));
    EXPECT_EQ(countOf("UITransition"), 1);
    EXPECT_EQ(game.levelIndex, 4);
}

}  // namespace
}  // namespace posegame::testing
