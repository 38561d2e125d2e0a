#pragma once
// Registers the Western ad manager's components that need only the engine: ad locks and the
// ad wrappers.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerWesternTypes(engine::TypeRegistry& types);

}  // namespace posegame
