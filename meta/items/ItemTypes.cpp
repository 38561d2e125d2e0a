#include "meta/items/ItemTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/items/ItemModel.h"

namespace posegame {

void registerItemTypes(engine::TypeRegistry& types) {
    types.add<ItemModel>("ItemModel");
}

}  // namespace posegame
