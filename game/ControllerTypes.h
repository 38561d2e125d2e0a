#pragma once
// Registers the game controller and the boot loader with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerControllerTypes(engine::TypeRegistry& types);

}  // namespace posegame
