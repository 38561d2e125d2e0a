#pragma once
// The story's items and their purchase rule: the item list (sorted by story level when
// initialised), whether each was bought (the preference "Item_" + id, value "Purchased"), and
// buying one with coins. A component of the game scene beside the love-story pack; main
// thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/items/ItemModel.h"
#include "shell/coins/CurrencyController.h"

#include <string>
#include <string_view>
#include <vector>

namespace posegame {

class AllItemsController : public engine::Component {
public:
    static constexpr std::string_view ITEM_ID_PREFIX = "Item_";
    /// The value stored under an item's key once it is bought.
    static constexpr std::string_view kPurchasedValue = "Purchased";

    /// The items (item templates' ItemModels, shared with the tiles that show them).
    std::vector<engine::Ref<ItemModel>> allItems;
    engine::Ref<CurrencyController> currencyController;
    /// The items' ids in list order, rebuilt by InitializeModel.
    std::vector<std::string> itemIds;

    /// Sorts the items by levelIndex (stable), reads whether each was bought and collects the
    /// ids. An empty list or an empty entry is reported as an error (the entry is dropped).
    void InitializeModel();
    /// The first item with `id`, or nullptr.
    ItemModel* GetItemById(std::string_view id) const;
    /// Buys the item with coins: false when there is no such item, it was bought already, it
    /// is obtained through a rewarded placement (nothing is bought then) or the balance is
    /// below its price. On success the purchase is recorded first and then paid, so that
    /// whoever follows the balance sees the item bought.
    bool TryPurchaseItem(std::string_view id);

    /// The preference key of the item `id`.
    static std::string keyOf(std::string_view id) {
        return std::string(ITEM_ID_PREFIX) + std::string(id);
    }

    static void describe(engine::TypeBuilder<AllItemsController>& type) {
        type.field("allItems", &AllItemsController::allItems)
            .field("currencyController", &AllItemsController::currencyController);
    }
};

}  // namespace posegame
