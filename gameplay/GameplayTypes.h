#pragma once
// Registers every type of the posing gameplay: guide points, progress, cut scenes, hints, the HUD,
// the camera and the rigs, each subfolder's types beside its files, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerGameplayTypes(engine::TypeRegistry& types);

}  // namespace posegame
