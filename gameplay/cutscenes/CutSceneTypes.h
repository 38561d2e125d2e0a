#pragma once
// Registers the playable level and its cut-scene chain with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerCutSceneTypes(engine::TypeRegistry& types);

}  // namespace posegame
