#pragma once
// Registers the pose level generator with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerPoseGeneratorTypes(engine::TypeRegistry& types);

}  // namespace posegame
