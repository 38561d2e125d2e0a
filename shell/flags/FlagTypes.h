#pragma once
// Registers the feature flags and persisted switches with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerFlagTypes(engine::TypeRegistry& types);

}  // namespace posegame
