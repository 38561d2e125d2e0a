/*
 * Adds three HUD behaviours to a World's type registry, each under its class name, so a renamed
 * class needs its string here considered too.
 */
#include "gameplay/hud/HudTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/hud/BlendShapeGameplayUI.h"
#include "gameplay/hud/ProgressionCircle.h"
#include "gameplay/hud/ProgressionPanel.h"

namespace posegame {

void registerHudTypes(engine::TypeRegistry& types) {
    types.add<BlendShapeGameplayUI>("BlendShapeGameplayUI");
    types.add<ProgressionCircle>("ProgressionCircle");
    types.add<ProgressionPanel>("ProgressionPanel");
}

}  // namespace posegame
