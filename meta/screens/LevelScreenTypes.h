#pragma once
// Registers the level-complete and game-over screens, the multiplier bar and the level
// templates' screen customisations with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerLevelScreenTypes(engine::TypeRegistry& types);

}  // namespace posegame
