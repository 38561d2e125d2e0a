#pragma once
// Registers the playable level, its chain of cut scenes, the level-completion step and the
// HUD pieces the steps drive with a World's type registry, bases first. Call it after the
// shell's types (Level) and the guide points' types.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerLevelTypes(engine::TypeRegistry& types);

}  // namespace posegame
