// The story items: the purchase rule of the items controller and of a tile, the items read
// back from the preferences, and what the developers' collection scene resets.

#include "engine/ui/Button.h"
#include "meta/items/CollectionSceneController.h"
#include "meta/story/ItemUI.h"
#include "tests/meta/StoryFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace posegame::testing {
namespace {

// A story is built from item entries of id, price, level and an optional rewarded mark, and the
// game is then started with a balance. Purchases go through a tile or straight to the items
// controller, and both must leave the item's flags, its "Item_" preference, the coin balance and
// the tile's visible state in agreement. Preferences that a test wants read back have to be
// written before makeStory. The last cases cover the reset of the stored items and a list with
// nothing in it.
class ItemPurchaseTest : public StoryFixture {
protected:
    /// A tile of `id` with its four state objects and its toast, started.
    ItemUI& makeTile(const std::string& id) {
        engine::SceneObject& object = world.createObject("Tile " + id);
        // Built while inactive, so the tile does not start until its model and state objects are
        // in place; the activation and the frame at the end start it.
        object.setActive(false);
        ItemUI& tile = object.addComponent<ItemUI>();
        tile.itemModel = &item(id);
        // Every state begins hidden, so whatever shows later was switched on by the tile itself.
        auto state = [&](const char* name) {
            engine::SceneObject& child = world.createObject(name, &object.transform());
            child.setActive(false);
            return engine::Ref<engine::SceneObject>(&child);
        };
        tile.itemOwned = state("Owned");
        tile.itemAvailableWithCoin = state("Buy");
        tile.itemAvailableWithRV = state("Gift");
        tile.itemUnavailable = state("Locked");
        tile.notEnoughCoinsToastMessage = state("Toast");
        object.setActive(true);
        world.frame();
        return tile;
    }
    /// The names of the tile's state objects that show.
    static std::vector<std::string> shownStates(const ItemUI& tile) {
        // The toast is left out because it may appear beside a state. Names are collected in a
        // fixed order, and two visible states would give two names, so a match with one name also
        // proves that the others are hidden.
        std::vector<std::string> names;
        for (const auto& state : {tile.itemOwned, tile.itemAvailableWithCoin,
                                  tile.itemAvailableWithRV, tile.itemUnavailable}) {
            if (state->activeSelf()) {
                names.push_back(state->name());
            }
        }
        return names;
    }
    int soundCount(const std::string& name) {
        // Kept in a local so that both iterators come from the same list.
        std::vector<std::string> names = playedNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

// 200 coins against a price of 200 leave 0, which shows that the comparison includes equality. The
// ring at 300 is out of reach and stays locked.
TEST_F(ItemPurchaseTest, TheExactBalanceBuysTheItemOnceAndLeavesNothing) {
    makeStory({{"dress", 200, 0}, {"ring", 300, 1}});
    startWithCoins(2, 200);
    ItemUI& dress = makeTile("dress");
    ItemUI& ring = makeTile("ring");
    EXPECT_THAT(shownStates(dress), ::testing::ElementsAre("Buy"));
    EXPECT_THAT(shownStates(ring), ::testing::ElementsAre("Locked"));

    dress.Button_PurchaseItem();
    EXPECT_EQ(coins->getCurrencyCount(), 0);
    EXPECT_TRUE(item("dress").DidPurchaseItem);
    // Buying does not mark the item as displayed; an item read back from the preferences at the
    // start does carry that mark.
    EXPECT_FALSE(item("dress").DidDisplayItem);
    EXPECT_EQ(prefs().getString("Item_dress"), "Purchased");
    EXPECT_EQ(prefs().getInt("CurrencyCount", -1), 0);
    EXPECT_THAT(shownStates(dress), ::testing::ElementsAre("Owned"));
    EXPECT_EQ(soundCount("SuddenReward"), 1);

    // A second tap, and a second purchase through the controller, change nothing.
    dress.Button_PurchaseItem();
    EXPECT_FALSE(items->TryPurchaseItem("dress"));
    EXPECT_EQ(soundCount("SuddenReward"), 1);
    // The balance is now 0, below the price, yet an owned item must not answer a tap with the
    // message about missing coins.
    EXPECT_FALSE(dress.notEnoughCoinsToastMessage->activeSelf());
    EXPECT_EQ(coins->getCurrencyCount(), 0);
}

// 199 is one coin short of 200, the nearest balance that must be refused.
TEST_F(ItemPurchaseTest, TooFewCoinsShowTheToastForAWhileAndBuyNothing) {
    makeStory({{"dress", 200, 0}});
    startWithCoins(2, 199);
    ItemUI& dress = makeTile("dress");
    dress.Button_PurchaseItem();
    EXPECT_TRUE(dress.notEnoughCoinsToastMessage->activeSelf());
    EXPECT_FALSE(item("dress").DidPurchaseItem);
    // Checks that the key is absent, since a refused purchase must not write any value at all.
    EXPECT_FALSE(prefs().hasKey("Item_dress"));
    EXPECT_EQ(coins->getCurrencyCount(), 199);
    EXPECT_EQ(soundCount("SuddenReward"), 0);
    world.frames(125);  // 2 s
    EXPECT_FALSE(dress.notEnoughCoinsToastMessage->activeSelf());
}

// The price of 0 and the balance of 500 rule out missing coins as the reason for the refusal; the
// rewarded mark alone decides it.
TEST_F(ItemPurchaseTest, AnItemOfARewardedPlacementIsNeverRecordedAsBought) {
    makeStory({{"letter", 0, 0, true}});
    startWithCoins(2, 500);
    ItemUI& letter = makeTile("letter");
    EXPECT_THAT(shownStates(letter), ::testing::ElementsAre("Gift"));
    EXPECT_FALSE(items->TryPurchaseItem("letter"));
    letter.Button_PurchaseItem();
    EXPECT_FALSE(item("letter").DidPurchaseItem);
    EXPECT_FALSE(prefs().hasKey("Item_letter"));
    EXPECT_EQ(coins->getCurrencyCount(), 500);
    EXPECT_FALSE(letter.notEnoughCoinsToastMessage->activeSelf());
    EXPECT_EQ(soundCount("SuddenReward"), 0);
    // An unknown id is refused with false, like any other purchase that cannot be made.
    EXPECT_FALSE(items->TryPurchaseItem("no-such-item"));
}

TEST_F(ItemPurchaseTest, TheStoryWalksTheItemsWithTheNewPurchaseAlreadyRecorded) {
    LoveStoryLevelPackManager& pack = makeStory({{"dress", 200, 0}, {"ring", 300, 1}});
    startWithCoins(2, 500);
    ASSERT_TRUE(items->TryPurchaseItem("dress"));
    // The coin change is told inside the purchase. With the dress recorded first, the 300 left
    // reach the ring; counted as unbought, the dress would take 200 of them and stop at level 0.
    EXPECT_EQ(pack.highestAccessibleLevelIndex, 1);
    // The dress is at level 0 and the ring is still unbought, so the purchased index stays behind
    // the reachable one.
    EXPECT_EQ(pack.getHighestPurchasedIndex(), 0);
}

TEST_F(ItemPurchaseTest, ItemsAreSortedByLevelAndReadBackFromThePreferences) {
    // Written before makeStory, because the items take their purchased state from the preferences
    // while the story is set up.
    prefs().setString("Item_ring", "Purchased");
    makeStory({{"ring", 300, 1}, {"dress", 200, 0}, {"shoes", 100, 0}});
    // The dress and the shoes share level 0 and keep the order in which they were listed, although
    // the shoes are cheaper: price plays no part in the sorting.
    EXPECT_THAT(items->itemIds, ::testing::ElementsAre("dress", "shoes", "ring"));
    EXPECT_TRUE(item("ring").DidPurchaseItem);
    EXPECT_TRUE(item("ring").DidDisplayItem);
    EXPECT_FALSE(item("dress").DidPurchaseItem);
    EXPECT_EQ(items->GetItemById("hat"), nullptr);
}

// 1000 coins pay for both items, 200 and 300, and leave 500. The reset must not refund them.
TEST_F(ItemPurchaseTest, ResettingTheItemsForgetsEveryPurchaseAndKeepsTheRest) {
    makeStory({{"dress", 200, 0}, {"ring", 300, 1}});
    startWithCoins(2, 1000);
    auto& collection = world.createObject("Collection").addComponent<CollectionSceneController>();
    collection.allItemsController = items;
    ASSERT_TRUE(items->TryPurchaseItem("dress"));
    ASSERT_TRUE(items->TryPurchaseItem("ring"));

    collection.ResetPurchasedItems();
    // Reads the preferences again, so the cleared flags below come from what is stored and not
    // just from the objects in memory.
    items->InitializeModel();
    EXPECT_FALSE(item("dress").DidPurchaseItem);
    EXPECT_FALSE(item("ring").DidPurchaseItem);
    EXPECT_FALSE(prefs().hasKey("Item_dress"));
    EXPECT_EQ(prefs().getInt("CurrencyCount", -1), 500);

    collection.AddCurrency();
    // The developers' button adds 200 to the 500 left after the two purchases.
    EXPECT_EQ(coins->getCurrencyCount(), 700);
    collection.DeleteAllPlayerPrefs();
    EXPECT_FALSE(prefs().hasKey("CurrencyCount"));
    // Deleting everything also removes the level progress, which the item reset leaves out of its
    // work.
    EXPECT_FALSE(prefs().hasKey("LevelIndex"));
}

TEST_F(ItemPurchaseTest, AnEmptyItemListIsReportedAndSellsNothing) {
    LoveStoryLevelPackManager& pack = makeStory({});
    items->allItems.emplace_back();  // an empty entry as well
    // Run again because the empty entry was added after the story had been built.
    items->InitializeModel();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "AllItemsController 'LoveStoryLevelPackManager': allItems is empty; "
                             "the story has nothing to buy"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "AllItemsController 'LoveStoryLevelPackManager': an entry of "
                             "allItems is empty; it is left out"));
    // The empty entry has been removed, so later walks over the list do not meet it.
    EXPECT_TRUE(items->allItems.empty());
    EXPECT_EQ(pack.getRequiredCurrencyToUnlockFirstLevel(), 0);
    // -1 stands for no level reached, as 0 is already the first story level.
    EXPECT_EQ(pack.getHighestAccessibleLevelIndex(), -1);
    EXPECT_FALSE(pack.isAtLeastOneItemAvailableToPurchase());
}

}  // namespace
}  // namespace posegame::testing
