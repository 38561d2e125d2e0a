#pragma once
// Registers the audio folder's component types (AudioSource) with a World's type registry;
// called once at start-up.

namespace engine {

class TypeRegistry;

void registerAudioTypes(TypeRegistry& types);

}  // namespace engine
