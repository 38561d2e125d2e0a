#pragma once
// Registers the touch-input component types (InputManager, TouchPlane, PointerListener) with a
// World's type registry; part of the shell folder's registration at start-up.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerShellInputTypes(engine::TypeRegistry& types);

}  // namespace posegame
