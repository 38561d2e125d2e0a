#pragma once
// Registers the timed components with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerTimedTypes(engine::TypeRegistry& types);

}  // namespace posegame
