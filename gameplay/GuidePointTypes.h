#pragma once
// Registers the guide points, the IK pose snapshots and restrictions and the progress
// providers with a World's type registry, bases first. Call it after the engine's IK types,
// the shell's types (Generator) and the gameplay types (the Ease enum).

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerGuidePointTypes(engine::TypeRegistry& types);

}  // namespace posegame
