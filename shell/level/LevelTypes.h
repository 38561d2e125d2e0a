#pragma once
// Registers levels, level lists, difficulty and the small level and scene components with a World's
// type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerLevelTypes(engine::TypeRegistry& types);

}  // namespace posegame
