#pragma once
// Registers the multi-target camera and its scene actions with a World's type registry, bases
// first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerCameraTypes(engine::TypeRegistry& types);

}  // namespace posegame
