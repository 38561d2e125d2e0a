#pragma once
// Registers the path followers and the path-snapping generator with a World's type registry.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerPathFollowerTypes(engine::TypeRegistry& types);

}  // namespace posegame
