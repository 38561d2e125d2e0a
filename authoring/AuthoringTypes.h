#pragma once
// Registers every type of the level-authoring kit, each subfolder's types beside its files, bases
// first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerAuthoringTypes(engine::TypeRegistry& types);

}  // namespace posegame
