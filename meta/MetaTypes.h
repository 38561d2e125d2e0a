#pragma once
// Registers every type of the meta-game: packs, rewards and the store, each subfolder's types
// beside its files, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerMetaTypes(engine::TypeRegistry& types);

}  // namespace posegame
