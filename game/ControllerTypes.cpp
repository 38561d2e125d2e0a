/*
 * Adds the game controller and the boot loader to the type registry under their content names,
 * then the panel and ad types through their own registration functions.
 */
#include "game/ControllerTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/CorvantideLoader.h"
#include "game/GameManager.h"
#include "game/ads/AdTypes.h"
#include "game/panels/GamePanelTypes.h"

namespace posegame {

void registerControllerTypes(engine::TypeRegistry& types) {
    types.add<GameManager>("GameManager");
    types.add<CorvantideLoader>("CorvantideLoader");
    registerGamePanelTypes(types);
    registerAdTypes(types);
}

}  // namespace posegame
