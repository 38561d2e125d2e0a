#pragma once
// Registers the in-level HUD with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerHudTypes(engine::TypeRegistry& types);

}  // namespace posegame
