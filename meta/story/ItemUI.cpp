/*
 * Fills one item tile from its model and keeps its state objects in step with ownership and coins.
 * The starting pass resolves the controllers, writes picture, name and price once, then hands over
 * to the state refresh, which runs again after each successful purchase. A purchase goes through
 * the items controller by item id, and the tile then reads the result back from the shared model.
 * The enclosing meta screen is told last, so that it can animate coins and update its marks.
 */
#include "meta/story/ItemUI.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/items/AllItemsController.h"
#include "meta/items/ItemModel.h"
#include "meta/packs/LoveStoryLevelPackManager.h"
#include "meta/story/MetaCanvas.h"
#include "shell/coins/CurrencyController.h"
#include "shell/feedback/AudioManager.h"
#include "shell/utils/TransformUtils.h"

#include <string>

namespace posegame {

void ItemUI::start() {
    // The order matters: the currency controller is taken from the items controller, so that one
    // has to be resolved first. References already set are kept.
    if (!allItemsController) {
        if (LoveStoryLevelPackManager* story = LoveStoryLevelPackManager::Instance.get()) {
            allItemsController = story->allItemsController;
        }
    }
    if (!currencyController && allItemsController) {
        currencyController = allItemsController->currencyController;
    }
    const ItemModel* item = itemModel.get();
    // Without a model the tile stops here, so its state objects stay as they were set.
    if (!item) {
        engine::Log::error("ItemUI '" + sceneObject().name() + "': no itemModel is set");
        return;
    }
    for (const engine::Ref<engine::Image>& image : itemImages) {
        if (image) {
            image->setSprite(item->itemUIImage);
        }
    }
    for (const engine::Ref<engine::Text>& text : itemNameTexts) {
        if (text) {
            text->setText(item->itemDisplayName);
        }
    }
    for (const engine::Ref<engine::Text>& text : itemPriceTexts) {
        if (text) {
            text->setText(std::to_string(item->ItemPrice()));
        }
    }
    UpdateUI();
}

// Without a currency controller nothing counts as affordable, so an unowned coin item then shows
// as unavailable.
bool ItemUI::canPurchase(const ItemModel& item) const {
    const CurrencyController* coins = currencyController.get();
    return coins && coins->CanPurchase(item.ItemPrice());
}

void ItemUI::UpdateUI() {
    const ItemModel* item = itemModel.get();
    if (!item) {
        return;
    }
    // Exactly one of the four states holds: owned wins over rewarded, and rewarded over coins. For
    // example, an unowned item with isRv false and a price the coins do not cover gives false,
    // false, false, so itemUnavailable shows.
    bool owned = item->DidPurchaseItem;
    bool rewarded = !owned && item->isRv;
    bool buyable = !owned && !rewarded && canPurchase(*item);
    TransformUtils::setShown(itemOwned, owned);
    TransformUtils::setShown(itemAvailableWithRV, rewarded);
    TransformUtils::setShown(itemAvailableWithCoin, buyable);
    TransformUtils::setShown(itemUnavailable, !owned && !rewarded && !buyable);
    if (owned) {
        showOwnedObject(*item);
    }
}

// The flag is set only once something is really shown. With neither an own object nor both prefab
// and container it stays false, and the next refresh tries again. An own object takes precedence
// over the prefab.
void ItemUI::showOwnedObject(const ItemModel& item) {
    if (didInstantiateItemPrefab) {
        return;
    }
    if (engine::SceneObject* own = optionalOwnedObject.get()) {
        didInstantiateItemPrefab = true;
        own->setActive(true);
        return;
    }
    engine::SceneObject* prefab = item.itemPrefab.get();
    engine::Transform* container = itemPrefabContainer.get();
    if (prefab && container) {
        didInstantiateItemPrefab = true;
        world().service<engine::AssetLibrary>().instantiate(*prefab, container);
    }
}

void ItemUI::Button_PurchaseItem() {
    ItemModel* item = itemModel.get();
    if (!item || item->DidPurchaseItem) {
        return;
    }
    if (item->isRv) {
        // Coins do not buy it and no placement of its own is known: nothing happens.
        engine::Log::info("ItemUI '" + sceneObject().name() + "': " + item->itemId +
                          " is not bought with coins");
        return;
    }
    AllItemsController* controller = allItemsController.get();
    // A missing controller is handled like a refused purchase: the toast shows and the tile keeps
    // its state.
    if (!controller || !controller->TryPurchaseItem(item->itemId)) {
        TransformUtils::setShown(notEnoughCoinsToastMessage, true);
        startRoutine(hideToastLater());
        return;
    }
    UpdateUI();
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->play("SuddenReward");
    }
    // Comes after the purchase because the screen reads the balance and the items' ownership again
    // for its marks.
    if (auto* canvas = TransformUtils::findParent<MetaCanvas>(&transform(), false)) {
        canvas->animateCurrency(transform());
    }
}

// Runs as a routine, so the wait does not hold up the tap that started it.
engine::Routine ItemUI::hideToastLater() {
    co_await engine::seconds(kToastSeconds);
    TransformUtils::setShown(notEnoughCoinsToastMessage, false);
}

void ItemUI::describe(engine::TypeBuilder<ItemUI>& type) {
    using I = ItemUI;
    type.field("allItemsController", &I::allItemsController)
        .field("currencyController", &I::currencyController)
        .field("itemModel", &I::itemModel)
        .field("itemImages", &I::itemImages)
        .field("itemNameTexts", &I::itemNameTexts)
        .field("itemPriceTexts", &I::itemPriceTexts)
        .field("itemPrefabContainer", &I::itemPrefabContainer)
        .field("itemOwned", &I::itemOwned)
        .field("itemAvailableWithCoin", &I::itemAvailableWithCoin)
        .field("itemAvailableWithRV", &I::itemAvailableWithRV)
        .field("itemUnavailable", &I::itemUnavailable)
        .field("notEnoughCoinsToastMessage", &I::notEnoughCoinsToastMessage)
        .field("isSkip", &I::isSkip)
        .field("optionalOwnedObject", &I::optionalOwnedObject)
        .field("didInstantiateItemPrefab", &I::didInstantiateItemPrefab);
    type.method("Button_PurchaseItem", &I::Button_PurchaseItem).method("UpdateUI", &I::UpdateUI);
}

}  // namespace posegame
