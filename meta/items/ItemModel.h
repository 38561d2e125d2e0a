#pragma once
// A story item (an outfit, a prop) as a data component on an item template: its id, shown
// name and picture, how it is obtained (coins or a rewarded placement), its price, the story
// level it belongs to and whether it was bought and shown. The data of one item template,
// shared by the items controller and the tiles that show the item; the controller fills
// `DidPurchaseItem` and `DidDisplayItem` from the "Item_" preferences. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class ItemModel : public engine::Component {
public:
    std::string itemId;
    std::string itemDisplayName;
    /// Name of the item's picture in content/sprites.
    std::string itemUIImage;
    /// Shown when the item is owned; may be empty.
    engine::Ref<engine::SceneObject> itemPrefab;
    /// Obtained through a rewarded placement rather than coins.
    bool isRv = false;
    int itemPrice = 0;
    /// The story level the item belongs to.
    int levelIndex = 0;
    /// Set while playing by the love-story pack; 0: none.
    int OverrideItemPrice = 0;
    bool DidPurchaseItem = false;
    bool DidDisplayItem = false;

    /// The price in force: OverrideItemPrice when above 0, else itemPrice.
    int ItemPrice() const { return OverrideItemPrice > 0 ? OverrideItemPrice : itemPrice; }

    static void describe(engine::TypeBuilder<ItemModel>& type) {
        using I = ItemModel;
        type.field("itemId", &I::itemId)
            .field("itemDisplayName", &I::itemDisplayName)
            .field("itemUIImage", &I::itemUIImage)
            .field("itemPrefab", &I::itemPrefab)
            .field("isRv", &I::isRv)
            .field("itemPrice", &I::itemPrice)
            .field("levelIndex", &I::levelIndex)
            .field("OverrideItemPrice", &I::OverrideItemPrice)
            .field("DidPurchaseItem", &I::DidPurchaseItem)
            .field("DidDisplayItem", &I::DidDisplayItem);
    }
};

}  // namespace posegame
