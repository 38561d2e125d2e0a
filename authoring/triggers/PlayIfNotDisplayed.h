#pragma once
// Kit component: shows its object only the first time: when it starts, an item already shown
// deactivates the object; otherwise the item is marked shown. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/items/ItemModel.h"

namespace posegame {

class PlayIfNotDisplayed : public engine::Behaviour {
public:
    engine::Ref<ItemModel> itemModel;

    void start() override;

    static void describe(engine::TypeBuilder<PlayIfNotDisplayed>& type) {
        type.field("itemModel", &PlayIfNotDisplayed::itemModel);
    }
};

}  // namespace posegame
