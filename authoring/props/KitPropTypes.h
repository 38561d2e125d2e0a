#pragma once
// Registers the level props and mini-game objects of the kit with a World's type registry.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerKitPropTypes(engine::TypeRegistry& types);

}  // namespace posegame
