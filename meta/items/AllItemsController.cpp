/*
 * Keeps the item list in step with the preferences: InitializeModel reads the purchases and
 * TryPurchaseItem records new ones. InitializeModel has to run first, because buying relies on the
 * DidPurchaseItem flags it fills. The flags live on the shared ItemModels, so other holders of a
 * model read the same values.
 */
#include "meta/items/AllItemsController.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "shell/coins/CurrencyManager.h"
#include "shell/flags/GamePreferences.h"

#include <algorithm>

namespace posegame {

void AllItemsController::InitializeModel() {
    // Empty entries must go before the sort, whose comparison dereferences both items without a
    // check.
    std::erase_if(allItems, [this](const engine::Ref<ItemModel>& item) {
        if (item) {
            return false;
        }
        engine::Log::error("AllItemsController '" + sceneObject().name() +
                           "': an entry of allItems is empty; it is left out");
        return true;
    });
    if (allItems.empty()) {
        engine::Log::error("AllItemsController '" + sceneObject().name() +
                           "': allItems is empty; the story has nothing to buy");
    }
    std::stable_sort(allItems.begin(), allItems.end(),
                     [](const engine::Ref<ItemModel>& a, const engine::Ref<ItemModel>& b) {
                         return a->levelIndex < b->levelIndex;
                     });
    const engine::Preferences& store = GamePreferences::of(world());
    itemIds.clear();
    for (const engine::Ref<ItemModel>& item : allItems) {
        // Only the presence of the key counts; its value is not compared.
        bool bought = store.hasKey(keyOf(item->itemId));
        item->DidPurchaseItem = bought;
        item->DidDisplayItem = bought;
        itemIds.push_back(item->itemId);
    }
}

ItemModel* AllItemsController::GetItemById(std::string_view id) const {
    for (const engine::Ref<ItemModel>& item : allItems) {
        // The check for an empty entry matters when this is called before InitializeModel has
        // dropped them.
        if (item && item->itemId == id) {
            return item.get();
        }
    }
    return nullptr;
}

bool AllItemsController::TryPurchaseItem(std::string_view id) {
    ItemModel* item = GetItemById(id);
    CurrencyManager* coins = CurrencyManager::Instance.get();
    // An item of a rewarded placement is not bought here: reporting it bought would pay for
    // nothing and leave it unrecorded.
    if (!item || item->isRv || item->DidPurchaseItem || !coins) {
        return false;
    }
    // Uses the price in force: an override of 30 on an item priced 50 makes a balance of exactly
    // 30 enough.
    int price = item->ItemPrice();
    if (coins->getCurrencyCount() < price) {
        return false;
    }
    engine::Preferences& store = GamePreferences::of(world());
    store.setString(keyOf(item->itemId), kPurchasedValue);
    item->DidPurchaseItem = true;
    // A fresh purchase starts as not yet displayed, whereas InitializeModel marks items bought
    // earlier as displayed.
    item->DidDisplayItem = false;
    // Spending tells the love-story pack, which walks the items still to buy.
    coins->addCurrency(-price);
    store.save();
    return true;
}

}  // namespace posegame
