/*
 * Adds both overlay panels to the type registry by name, with no base type given for either.
 */
#include "game/panels/GamePanelTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/panels/GmPanel.h"
#include "game/panels/MainPanel.h"

namespace posegame {

void registerGamePanelTypes(engine::TypeRegistry& types) {
    types.add<MainPanel>("MainPanel");
    types.add<GmPanel>("GmPanel");
}

}  // namespace posegame
