#pragma once
// Registers the sound and haptics component types (the AudioManager, its sounds, the play
// components, the SoundManager, the vibration components) and their enums with a World's type
// registry; part of the shell folder's registration at start-up.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerShellFeedbackTypes(engine::TypeRegistry& types);

}  // namespace posegame
