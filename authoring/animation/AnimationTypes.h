#pragma once
// Registers the manual animation components with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerAnimationTypes(engine::TypeRegistry& types);

}  // namespace posegame
