#pragma once
// Registers the level-authoring kit's component types and enums with a World's type registry;
// called once at start-up, after every other folder's types.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerAuthoringTypes(engine::TypeRegistry& types);

}  // namespace posegame
