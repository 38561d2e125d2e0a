#pragma once
// Registers the screen component types (screens, transitions, the loading bar and settings,
// tween behaviours, UI widgets and the small level components) and their enums with a World's
// type registry; part of the shell folder's registration at start-up.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerShellScreenTypes(engine::TypeRegistry& types);

}  // namespace posegame
