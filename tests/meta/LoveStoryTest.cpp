// The love-story pack: how far the balance reaches, the mark a coin gain raises, opening the
// latest story level from the in-level story button and from the complete screen's continue,
// the story levels outside the main progress, and what a restart reads back.

#include "engine/ui/Button.h"
#include "gameplay/hud/BlendShapeGameplayUI.h"
#include "gameplay/hud/ProgressionPanel.h"
#include "meta/story/StoryButton.h"
#include "shell/level/UnlockableItemModel.h"
#include "shell/screens/UIGameplay.h"
#include "tests/meta/StoryFixture.h"

#include <gmock/gmock.h>

#include <string>

namespace posegame::testing {
namespace {

using ::testing::ElementsAre;

// The tests follow the story from the coin balance to the level that opens. A balance is spent in
// thought on the unbought items in level order; the level it reaches drives the mark, the story
// button and the detour from the complete screen. Stored values must be written before makeStory,
// since the pack reads them as it starts, while prices and flags are adjusted after the game has
// started. Story levels keep an index of their own, so most checks also confirm that the main
// level index stays put.
class LoveStoryTest : public StoryFixture {};

/// One walk of the balance: the unbought items in order, the flags, and the level reached.
struct WalkCase {
    const char* name;
    int balance;
    std::vector<ItemSpec> items;
    // Ids stored as purchased before the pack is made, so it meets them as already owned.
    std::vector<std::string> bought;
    bool veryEarly;
    bool earlier;
    // The highest level covered, or -1 when the balance does not cover any item.
    int expected;
    // The price of the first item in the list, whether or not it is already bought.
    int firstPrice;
};

class WalkTest : public LoveStoryTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTest, ReachesTheLevelsTheRemainingBalanceCovers) {
    const WalkCase& c = GetParam();
    for (const std::string& id : c.bought) {
        prefs().setString("Item_" + id, "Purchased");
    }
    LoveStoryLevelPackManager& pack = makeStory(c.items);
    startWithCoins(2, c.balance);
    // Set once the pack is running; the calls below still follow them, because they work out their
    // results when asked.
    FeatureFlags::Instance->storyVeryEarly = c.veryEarly;
    FeatureFlags::Instance->storyEarlier = c.earlier;
    EXPECT_EQ(pack.getHighestAccessibleLevelIndex(), c.expected);
    EXPECT_EQ(pack.getRequiredCurrencyToUnlockFirstLevel(), c.firstPrice);
}

// With both flags on, the very early price wins: 500 replaces the item's own 2000, and 500 - 500 =
// 0 reaches level 0 but leaves nothing for the next item. The earlier flag asks 900 even where the
// item says 100, so 899 reaches nothing. With "a" bought, the 100 coins go to "b" and reach level
// 1, while the first price stays at 900.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalkTest,
    ::testing::Values(
        // 1000 covers 900 (100 left), then neither 200 nor (at -100) 50.
        WalkCase{"OvershootStopsLaterCheaperItems",
                 1000,
                 {{"a", 900, 1}, {"b", 200, 2}, {"c", 50, 3}},
                 {},
                 false,
                 false,
                 1,
                 900},
        WalkCase{"VeryEarlyFirstItemCostsFiveHundred",
                 500,
                 {{"a", 2000, 0}, {"b", 100, 1}},
                 {},
                 true,
                 true,
                 0,
                 500},
        WalkCase{
            "EarlierFirstItemCostsNineHundred", 899, {{"a", 100, 0}}, {}, false, true, -1, 900},
        WalkCase{"BoughtItemsAreLeftOut",
                 100,
                 {{"a", 900, 0}, {"b", 100, 1}},
                 {"a"},
                 false,
                 false,
                 1,
                 900},
        WalkCase{"NothingCovered", 0, {{"a", 10, 0}}, {}, false, false, -1, 10},
        WalkCase{"TheHighestLevelReachedCounts",
                 300,
                 {{"a", 100, 2}, {"b", 100, 1}},
                 {},
                 false,
                 false,
                 2,
                 100}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST_F(LoveStoryTest, EveryLevelIsClaimedAndNoAdvertisementPlaysBetweenThem) {
    // The stored 0 must not hold the pack back: it starts with all its levels claimed anyway.
    prefs().setInt("StoryClaimedLevelIndex", 0);
    LoveStoryLevelPackManager& pack = makeStory({{"a", 100, 0}});
    startWithCoins(2, 0);
    EXPECT_EQ(pack.claimedLevelIndex, 2);
    EXPECT_FALSE(pack.showAdWhenAdvancingLevel);
    EXPECT_TRUE(pack.isRewardClaimed(1));
}

// The items cost 300 and 200, so the levels are reached at 300 and 500 coins. The mark is raised
// at those two steps and not by the gains between them.
TEST_F(LoveStoryTest, ACoinGainReachingANewLevelRaisesTheMarkUntilTheStoryIsVisited) {
    LoveStoryLevelPackManager& pack = makeStory({{"a", 300, 0}, {"b", 200, 1}});
    startWithCoins(2, 0);
    EXPECT_EQ(pack.lastNotifiedAvailableLevelIndex, -1);
    coins->addCurrency(299);
    EXPECT_FALSE(pack.exclamationMark);
    coins->addCurrency(1);  // level 0 is now affordable
    EXPECT_TRUE(pack.exclamationMark);
    EXPECT_EQ(prefs().getInt("StoryExclamationMark", 0), 1);

    pack.clearExclamationMark();
    // Records level 0 as the level already told to the player. Later gains are compared with it,
    // so another 100 coins do not raise the mark again.
    pack.handleVisited();
    EXPECT_EQ(pack.lastNotifiedAvailableLevelIndex, 0);
    // The fallback is -9 because -1 is a real value here, meaning that no level has been
    // announced.
    EXPECT_EQ(prefs().getInt("LoveStoryLastLevelIndex", -9), 0);
    coins->addCurrency(100);  // still level 0 only
    EXPECT_FALSE(pack.exclamationMark);
    // 500 - 300 leaves 200, exactly the price of the second item, so level 1 is newly reached.
    coins->addCurrency(100);  // 500 reach level 1
    EXPECT_TRUE(pack.exclamationMark);
    EXPECT_TRUE(pack.isAtLeastOneItemAvailableToPurchase());
}

/// The stored progress of the story and the level its latest level opens.
struct LatestCase {
    const char* name;
    // A zero-based index within the pack, so 1 means "Story 2".
    int storedCurrent;
    const char* expected;
};

class LatestLevelTest : public LoveStoryTest, public ::testing::WithParamInterface<LatestCase> {};

TEST_P(LatestLevelTest, OpensTheLevelReachedWithinThePack) {
    prefs().setInt("StoryCurrentLevelIndex", GetParam().storedCurrent);
    LoveStoryLevelPackManager& pack = makeStory({{"a", 100, 0}});
    GameManager& game = startWithCoins(2, 0);
    pack.loadLatestLevel();
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), GetParam().expected);
    // Opening a story level leaves the main progress where it was.
    EXPECT_EQ(game.levelIndex, 2);
}

// The pack has two levels, so a stored 5 is held to index 1 and a stored -3 to index 0 instead of
// reading outside the list.
INSTANTIATE_TEST_SUITE_P(Cases, LatestLevelTest,
                         ::testing::Values(LatestCase{"First", 0, "Story 1"},
                                           LatestCase{"Second", 1, "Story 2"},
                                           LatestCase{"PastTheEndTheLast", 5, "Story 2"},
                                           LatestCase{"BelowZeroTheFirst", -3, "Story 1"}),
                         [](const ::testing::TestParamInfo<LatestCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LoveStoryTest, WithoutLevelsTheStoryOpensNothing) {
    // A list whose single entry is null counts as a pack without levels.
    LoveStoryLevelPackManager& pack = makeStory({{"a", 100, 0}}, {nullptr});
    GameManager& game = startWithCoins(2, 0);
    pack.loadLatestLevel();
    world.frames(40);
    // The main level stays loaded, so the failed request does not leave the player with an empty
    // scene.
    EXPECT_EQ(loadedTemplateName(game), "Level 2");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "LoveStoryLevelPackManager 'Story': the pack has no levels; the "
                             "story does not open"));
}

TEST_F(LoveStoryTest, StoryLevelsLeadFromOneToTheNextAndNeverAdvanceTheMainLevel) {
    LoveStoryLevelPackManager& pack = makeStory({{"a", 100, 0}});
    GameManager& game = startWithCoins(4, 0);
    pack.loadLatestLevel();
    world.frames(40);
    ASSERT_EQ(loadedTemplateName(game), "Story 1");
    BlendShapeCompleteUI& screen = win(game);
    EXPECT_FALSE(screen.levelIndexIncremented);
    EXPECT_EQ(coins->getCurrencyCount(), 0);  // a story level pays nothing
    // Continue moves the pack's own index from 0 to 1 and loads the level there, while the main
    // index stays at 4 in memory and in the preferences.
    screen.handleAdvanceLevelClick();
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "Story 2");
    EXPECT_EQ(pack.currentLevelIndex, 1);
    EXPECT_EQ(game.levelIndex, 4);
    EXPECT_EQ(prefs().getInt("LevelIndex", -1), 4);
}

TEST_F(LoveStoryTest, AStoryLevelCountsTowardsTheItemsOfTheStorysOwnList) {
    std::vector<Level*> levels = makeLevels(2, "Story ");
    // The item hangs on the second story level and is attached before makeStory receives the list.
    // Winning the first level is then a step towards it.
    auto& dress = levels[1]->sceneObject().addComponent<UnlockableItemModel>();
    dress.itemId = "dress";
    levels[1]->unlockableItem = &dress;
    LoveStoryLevelPackManager& pack = makeStory({{"a", 100, 0}}, levels);
    GameManager& game = startWithCoins(4, 0);
    pack.loadLatestLevel();
    world.frames(40);
    ASSERT_EQ(loadedTemplateName(game), "Story 1");
    BlendShapeCompleteUI& screen = win(game);
    // Compares the address, so an item of the main list could not pass for this one.
    EXPECT_EQ(screen.unlockable.get(), &dress);  // the story's list, not the main one
    EXPECT_TRUE(screen.progressionPanel->sceneObject().activeSelf());
}

TEST_F(LoveStoryTest, TheInLevelStoryButtonOpensTheLatestStoryLevel) {
    // Index 1 is the second story level. Opening "Story 2" proves that the button follows the
    // stored progress and does not start from the beginning.
    prefs().setInt("StoryCurrentLevelIndex", 1);
    makeStory({{"a", 100, 0}});
    auto& library = world.service<engine::AssetLibrary>();
    // Level 12 is past level ten, where the story is offered even without coins.
    GameManager& game = startWithCoins(12, 0);
    game.gameplayUiPrefab = library.loadTemplate("ui/gameplay").getComponent<UIGameplay>();
    // Loads the level again so that the screen is built from the template assigned just before.
    game.loadGameplay();
    world.frames(2);
    auto* hud = game.getUi()->sceneObject().getComponentInChildren<BlendShapeGameplayUI>();
    ASSERT_NE(hud, nullptr);
    hud->storyButton->onClick().invoke();
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "Story 2");
    EXPECT_EQ(game.levelIndex, 12);
}

/// Where continue leads after a main level won with the love story in the scene.
struct DetourCase {
    const char* name;
    int won;
    // Coins held before the win. The win adds 50, and the sum decides how far the story is
    // reached.
    int balance;
    const char* phone;
    const char* expected;
};

class DetourTest : public LoveStoryTest, public ::testing::WithParamInterface<DetourCase> {};

// Both items cost 100. Winning level 10 with 50 coins gives 100 and reaches level 0; with none it
// gives 50 and reaches nothing; both lead to the story. With 150 it gives 200 and reaches level 1,
// so the story no longer counts as new and continue goes to level 11.
TEST_P(DetourTest, ContinueOpensTheStoryOnlyOnTheWayToLevelElevenWhileItIsNew) {
    const DetourCase& c = GetParam();
    makeStory({{"a", 100, 0}, {"b", 100, 1}});
    GameManager& game = startAt(c.won, 12, c.phone);
    // Flag and price overrides are cleared so that the items cost their own 100; the earlier price
    // of 900 would put every balance here out of reach.
    FeatureFlags::Instance->storyEarlier = false;
    for (const engine::Ref<ItemModel>& model : items->allItems) {
        model->OverrideItemPrice = 0;
    }
    coins->addCurrency(c.balance);
    // Raised by hand so that all cases begin with the mark, including those whose coins reach
    // nothing.
    story->addExclamationMark();
    BlendShapeCompleteUI& screen = win(game);  // pays 50 more
    screen.handleAdvanceLevelClick();
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), c.expected);
    // Wrapped in a string so that the text is compared and not two pointers.
    bool detour = std::string(c.expected) == "Story 1";
    // The detour counts as answering the mark and clears it; the ordinary way to the next level
    // keeps it.
    EXPECT_EQ(story->exclamationMark, !detour);
    // On the detour the banner stays the only entry: "level_win" must not open on the way into the
    // story.
    std::vector<std::string> expectedAds{"banner"};
    if (!detour) {
        expectedAds.push_back("level_win");
    }
    EXPECT_EQ(openedAds(), expectedAds);
    // The win itself advances the main level, whichever way continue leads.
    EXPECT_EQ(game.levelIndex, c.won + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetourTest,
    ::testing::Values(DetourCase{"LevelTenWonWithLevelZeroReached", 10, 50, kStoryPhone, "Story 1"},
                      DetourCase{"LevelTenWonWithNothingReached", 10, 0, kStoryPhone, "Story 1"},
                      DetourCase{"LevelTenWonWithLevelOneReached", 10, 150, kStoryPhone,
                                 "Level 11"},
                      DetourCase{"StoryPlacementNotReady", 10, 0, kLevelPhone, "Level 11"},
                      DetourCase{"AnotherLevelWon", 9, 0, kStoryPhone, "Level 10"}),
    [](const ::testing::TestParamInfo<DetourCase>& info) { return std::string(info.param.name); });

/// When a screen's story button shows.
struct StoryButtonCase {
    const char* name;
    bool flag;
    // Ties the button to the mark as an extra condition on top of the others.
    bool onlyWithMark;
    bool mark;
    int level;
    int balance;
    const char* phone;
    bool shown;
};

class StoryButtonTest : public LoveStoryTest,
                        public ::testing::WithParamInterface<StoryButtonCase> {
protected:
    StoryButton& makeButton() {
        engine::SceneObject& object = world.createObject("Story Button");
        // Inactive until both references are set, so that the button does not start with either of
        // them missing.
        object.setActive(false);
        auto& storyButton = object.addComponent<StoryButton>();
        storyButton.button = &object.addComponent<engine::Button>();
        engine::SceneObject& mark = world.createObject("Mark", &object.transform());
        storyButton.exclamationMark = &mark;
        object.setActive(true);
        return storyButton;
    }
};

TEST_P(StoryButtonTest, ShowsWhileTheStoryMayBeOffered) {
    const StoryButtonCase& c = GetParam();
    makeStory({{"a", 100, 0}});
    GameManager& game = startAt(c.level, 12, c.phone);
    FeatureFlags::Instance->storyEarlier = false;
    item("a").OverrideItemPrice = 0;
    FeatureFlags::Instance->abMetaAndCurrency = c.flag;
    // Reaching level 0 can raise the mark by itself, so the wanted mark is set after the coins; in
    // the other order the gain could undo a cleared mark.
    coins->addCurrency(c.balance);
    if (c.mark) {
        story->addExclamationMark();
    } else {
        story->clearExclamationMark();
    }
    StoryButton& button = makeButton();
    // Set before the frame in which the button starts and decides whether to show.
    button.showOnlyIfExclamationMarkActive = c.onlyWithMark;
    world.frame();
    EXPECT_EQ(button.sceneObject().activeSelf(), c.shown);
    // Reads the mark's own flag, which follows the story even where the button around it is
    // hidden.
    EXPECT_EQ(button.exclamationMark->activeSelf(), c.mark);
    if (!c.shown) {
        return;
    }
    button.button->onClick().invoke();
    // A tap clears the mark in memory and in the preferences, so it does not come back at the next
    // start.
    EXPECT_FALSE(story->exclamationMark);
    EXPECT_EQ(prefs().getInt("StoryExclamationMark", 0), 0);
    // The button is disabled at once, which keeps a second tap from opening the story twice during
    // the transition.
    EXPECT_FALSE(button.button->interactable());
    world.frames(40);
    EXPECT_EQ(loadedTemplateName(game), "Story 1");
}

// Being past level ten or affording the first item is enough: level 11 with 0 coins shows the
// button, and so does level 3 with 100, but level 3 with 99 does not. The flag, the placement and
// the mark condition can each hide it even when both are met.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoryButtonTest,
    ::testing::Values(
        StoryButtonCase{"PastLevelTen", true, false, false, 11, 0, kStoryPhone, true},
        StoryButtonCase{"FirstItemAffordable", true, false, true, 3, 100, kStoryPhone, true},
        StoryButtonCase{"NothingYet", true, false, false, 3, 99, kStoryPhone, false},
        StoryButtonCase{"FlagOff", false, false, true, 11, 100, kStoryPhone, false},
        StoryButtonCase{"OnlyWithTheMarkWithout", true, true, false, 11, 100, kStoryPhone, false},
        StoryButtonCase{"OnlyWithTheMarkWith", true, true, true, 11, 0, kStoryPhone, true},
        StoryButtonCase{"PlacementNotReady", true, false, true, 11, 100, kLevelPhone, false}),
    [](const ::testing::TestParamInfo<StoryButtonCase>& info) {
        return std::string(info.param.name);
    });

// Buying "a" takes 100 of the 400 coins. The 300 left cover "b" at 200, so the second pack must
// find level 1 reachable and level 0 purchased.
TEST_F(LoveStoryTest, APlayerComingBackFindsTheStoryAsTheyLeftIt) {
    LoveStoryLevelPackManager& first = makeStory({{"a", 100, 0}, {"b", 200, 1}});
    startWithCoins(2, 400);
    ASSERT_TRUE(items->TryPurchaseItem("a"));
    // Moves the story to its second level, which the new pack has to read back as
    // currentLevelIndex.
    first.setCurrentRewardIndex(1);
    first.handleVisited();
    // The items outlive the pack; its controller (which `item` reads) goes with it.
    ItemModel* a = &item("a");
    ItemModel* b = &item("b");
    // Removed at once, so the old pack is gone before the new one is made and what it knew can
    // survive only in the preferences.
    world.destroyImmediate(first.sceneObject());

    a->DidPurchaseItem = false;  // what a new start knows before reading the preferences
    std::vector<ItemModel*> again{a, b};
    LoveStoryLevelPackManager& second = makePack(again, makeLevels(2, "Again "));
    // The new pack starts in this frame and reads its stored state, so nothing can be checked
    // before it.
    world.frame();
    EXPECT_TRUE(a->DidPurchaseItem);
    EXPECT_EQ(second.getHighestPurchasedIndex(), 0);
    EXPECT_EQ(second.currentLevelIndex, 1);
    EXPECT_EQ(second.lastNotifiedAvailableLevelIndex, 1);
    EXPECT_EQ(second.highestAccessibleLevelIndex, 1);
    // Reading the purchase back must not charge for it again: the balance stays at 400 - 100.
    EXPECT_EQ(coins->getCurrencyCount(), 300);
}

}  // namespace
}  // namespace posegame::testing
