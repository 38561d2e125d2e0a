#pragma once
// Registers the store with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerStoreTypes(engine::TypeRegistry& types);

}  // namespace posegame
