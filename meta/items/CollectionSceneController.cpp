/*
 * Works an AllItemsController and the coin balance by hand: it loads the items in awake, and its
 * three described methods change the preferences or the coins. The two that delete keys touch only
 * the store, so DidPurchaseItem flags already loaded stay as they are until InitializeModel runs
 * again.
 */
#include "meta/items/CollectionSceneController.h"

#include "engine/core/World.h"
#include "shell/coins/CurrencyManager.h"
#include "shell/flags/GamePreferences.h"

namespace posegame {

void CollectionSceneController::awake() {
    if (AllItemsController* items = allItemsController.get()) {
        items->InitializeModel();
    }
}

void CollectionSceneController::DeleteAllPlayerPrefs() {
    engine::Preferences& store = GamePreferences::of(world());
    store.deleteAll();
    store.save();
}

void CollectionSceneController::ResetPurchasedItems() {
    AllItemsController* items = allItemsController.get();
    if (!items) {
        return;
    }
    engine::Preferences& store = GamePreferences::of(world());
    // itemIds is filled by InitializeModel, so there is nothing to delete before that has run.
    for (const std::string& id : items->itemIds) {
        store.deleteKey(AllItemsController::keyOf(id));
    }
    store.save();
}

void CollectionSceneController::AddCurrency() {
    if (CurrencyManager* coins = CurrencyManager::Instance.get()) {
        coins->addCurrency(kCoinsAdded);
    }
}

void CollectionSceneController::describe(engine::TypeBuilder<CollectionSceneController>& type) {
    using C = CollectionSceneController;
    type.field("allItemsController", &C::allItemsController)
        .method("DeleteAllPlayerPrefs", &C::DeleteAllPlayerPrefs)
        .method("ResetPurchasedItems", &C::ResetPurchasedItems)
        .method("AddCurrency", &C::AddCurrency);
}

}  // namespace posegame
