#include "publisher/adapter/AdapterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "publisher/adapter/ZORAManager.h"

namespace posegame {

void registerAdapterTypes(engine::TypeRegistry& types) {
    types.add<ZORAManager>("ZORAManager");
}

}  // namespace posegame
