#include "meta/store/StoreTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "meta/store/UIStore.h"

namespace posegame {

void registerStoreTypes(engine::TypeRegistry& types) {
    types.add<UIStore, UIManager>("UIStore");
}

}  // namespace posegame
