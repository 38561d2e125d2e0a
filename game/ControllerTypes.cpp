#include "game/ControllerTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/CorvantideLoader.h"
#include "game/GameManager.h"

namespace posegame {

void registerControllerTypes(engine::TypeRegistry& types) {
    types.add<GameManager>("GameManager");
    types.add<CorvantideLoader>("CorvantideLoader");
}

}  // namespace posegame
