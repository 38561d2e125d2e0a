#pragma once
// One item tile of the love-story meta screen: the item's picture, name and price, and one of
// four state objects (owned, buyable with coins, obtained through a rewarded placement, not
// affordable); its purchase button buys the item with coins, and the owned item's scene
// object is shown once. Without its own controllers it uses the love-story pack's. Main
// thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace posegame {

class AllItemsController;
class CurrencyController;
class ItemModel;

class ItemUI : public engine::Behaviour {
public:
    /// Seconds the not-enough-coins toast stays.
    static constexpr float kToastSeconds = 2;

    engine::Ref<AllItemsController> allItemsController;
    engine::Ref<CurrencyController> currencyController;
    engine::Ref<ItemModel> itemModel;
    std::vector<engine::Ref<engine::Image>> itemImages;
    std::vector<engine::Ref<engine::Text>> itemNameTexts;
    std::vector<engine::Ref<engine::Text>> itemPriceTexts;
    /// Where the owned item's scene object is created.
    engine::Ref<engine::Transform> itemPrefabContainer;
    engine::Ref<engine::SceneObject> itemOwned;
    engine::Ref<engine::SceneObject> itemAvailableWithCoin;
    engine::Ref<engine::SceneObject> itemAvailableWithRV;
    engine::Ref<engine::SceneObject> itemUnavailable;
    engine::Ref<engine::SceneObject> notEnoughCoinsToastMessage;
    /// The tile counts as owned for the meta screen's play button.
    bool isSkip = false;
    /// Activated when the item is owned, instead of creating the item's scene object.
    engine::Ref<engine::SceneObject> optionalOwnedObject;
    bool didInstantiateItemPrefab = false;

    /// The controllers (the love-story pack's when not set), the item's pictures, names and
    /// price in force, then the state.
    void start() override;
    /// Shows the one state object that fits; an owned item's object appears the first time.
    void UpdateUI();
    /// Buys the item: nothing when it is owned or obtained through a rewarded placement; the
    /// toast when the coins do not suffice; else the tile refreshes, "SuddenReward" plays and
    /// the meta screen above flies coins to the tile.
    void Button_PurchaseItem();

    static void describe(engine::TypeBuilder<ItemUI>& type);

private:
    bool canPurchase(const ItemModel& item) const;
    void showOwnedObject(const ItemModel& item);
    engine::Routine hideToastLater();
};

}  // namespace posegame
