#pragma once
// Registers every type of the game shell's foundation: levels, flags, input, utilities, generators,
// screens, tween behaviours, sounds and haptics, each subfolder's types beside its files, bases
// first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerShellTypes(engine::TypeRegistry& types);

}  // namespace posegame
