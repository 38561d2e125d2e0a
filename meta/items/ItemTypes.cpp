/*
 * Adds the item data, its two controllers and the turning component to a type registry, each under
 * its class name and without naming a base class.
 */
#include "meta/items/ItemTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/items/AllItemsController.h"
#include "meta/items/CollectionSceneController.h"
#include "meta/items/ItemModel.h"
#include "meta/items/RotatingItem.h"

namespace posegame {

void registerItemTypes(engine::TypeRegistry& types) {
    types.add<ItemModel>("ItemModel");
    types.add<AllItemsController>("AllItemsController");
    types.add<CollectionSceneController>("CollectionSceneController");
    types.add<RotatingItem>("RotatingItem");
}

}  // namespace posegame
