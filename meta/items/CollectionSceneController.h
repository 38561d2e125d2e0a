#pragma once
// The developers' item test scene: it initialises the items when created and offers buttons
// that wipe the preferences, forget every bought item and add coins. A developer tool: the
// shipped game's scenes and screens do not contain it. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/items/AllItemsController.h"

namespace posegame {

class CollectionSceneController : public engine::Behaviour {
public:
    /// Coins AddCurrency grants.
    static constexpr int kCoinsAdded = 200;

    engine::Ref<AllItemsController> allItemsController;

    void awake() override;

    /// Clears the whole preferences store and saves it.
    void DeleteAllPlayerPrefs();
    /// Deletes every "Item_" key of the controller's items and saves.
    void ResetPurchasedItems();
    void AddCurrency();

    static void describe(engine::TypeBuilder<CollectionSceneController>& type);
};

}  // namespace posegame
