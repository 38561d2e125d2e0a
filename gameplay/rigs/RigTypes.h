#pragma once
// Registers the IK and puppet scene actions with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerRigTypes(engine::TypeRegistry& types);

}  // namespace posegame
