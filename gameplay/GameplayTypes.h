#pragma once
// Registers every type of the posing gameplay: guide points, progress, cut scenes, hints, the HUD,
// the camera, the rigs and the props gameplay calls, each subfolder's types beside its files, bases
// first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerGameplayTypes(engine::TypeRegistry& types);

}  // namespace posegame
