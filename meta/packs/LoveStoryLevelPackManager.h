#pragma once
// The love-story pack: a special pack whose levels are all claimed from the start and are
// opened by buying the story's items with coins. It keeps the items of its controller, works
// out how far the balance would reach (the highest accessible story level), raises the pack's
// mark when a coin change makes a new level affordable, and loads the latest story level for
// the story buttons, the complete screen and the meta screen. The single instance of the
// game scene (Instance is set when its object is created); main thread.

#include "engine/core/Ref.h"
#include "meta/items/AllItemsController.h"
#include "meta/items/ItemModel.h"
#include "meta/packs/SpecialLevelPackManager.h"

#include <string_view>
#include <vector>

namespace posegame {

class LoveStoryLevelPackManager : public SpecialLevelPackManager {
public:
    static inline engine::Ref<LoveStoryLevelPackManager> Instance;
    /// Where lastNotifiedAvailableLevelIndex is kept.
    static constexpr std::string_view kLastLevelIndexKey = "LoveStoryLastLevelIndex";
    /// The first item's price under the flags storyVeryEarly and storyEarlier.
    static constexpr int kVeryEarlyFirstItemPrice = 500;
    static constexpr int kEarlierFirstItemPrice = 900;

    engine::Ref<AllItemsController> allItemsController;
    /// The controller's items in its order (by story level), taken when created.
    std::vector<engine::Ref<ItemModel>> items;
    /// The highest story level the balance reaches; -1: none.
    int highestAccessibleLevelIndex = -1;
    /// highestAccessibleLevelIndex at the last visit of the story.
    int lastNotifiedAvailableLevelIndex = -1;

    /// Sets Instance, initialises the items, runs the pack set-up; no advertisement between
    /// story levels and every level claimed; reads the last visit's level.
    void awake() override;
    /// Loads the pack state (every level claimed again), computes the accessible level and
    /// follows the coin balance.
    void start() override;

    /// Walks the unbought items in order with the balance: each one the remaining balance
    /// covers makes its level accessible, and each one's price is taken off whether or not
    /// (the remainder may go below 0). The highest level reached, -1 for none. Under the
    /// flags the first item's price is overridden first.
    int getHighestAccessibleLevelIndex();
    /// The story level of the last bought item in list order; -1: none bought.
    int getHighestPurchasedIndex() const;
    /// After a coin change: recomputes the accessible level and raises the mark when it is
    /// beyond the one last visited.
    void handleCurrencyChanged();
    /// Remembers the accessible level as visited (stored under "LoveStoryLastLevelIndex").
    void handleVisited();
    /// Opens the latest story level reached (the last level when the pack is done), without an
    /// advertisement. Nothing without levels or a game controller.
    void loadLatestLevel();
    /// The balance covers the first unbought item's price.
    bool isAtLeastOneItemAvailableToPurchase() const;
    /// The first item's price; 0 without items.
    int getRequiredCurrencyToUnlockFirstLevel() const;

    static void describe(engine::TypeBuilder<LoveStoryLevelPackManager>& type) {
        type.field("allItemsController", &LoveStoryLevelPackManager::allItemsController);
    }
};

}  // namespace posegame
