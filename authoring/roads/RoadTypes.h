#pragma once
// Registers the path-road types with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerRoadTypes(engine::TypeRegistry& types);

}  // namespace posegame
