#pragma once
// Registers the challenges' level class and level components with a World's type registry.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerChallengeTypes(engine::TypeRegistry& types);

}  // namespace posegame
