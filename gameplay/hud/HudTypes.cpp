#include "gameplay/hud/HudTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/hud/BlendShapeGameplayUI.h"

namespace posegame {

void registerHudTypes(engine::TypeRegistry& types) {
    types.add<BlendShapeGameplayUI>("BlendShapeGameplayUI");
}

}  // namespace posegame
