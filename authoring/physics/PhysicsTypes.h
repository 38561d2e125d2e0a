#pragma once
// Registers the physics components with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerPhysicsTypes(engine::TypeRegistry& types);

}  // namespace posegame
