#pragma once
// Registers the tween movers with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerMoverTypes(engine::TypeRegistry& types);

}  // namespace posegame
