#pragma once
// Registers the tween behaviours and UI widgets with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerTweenBehaviourTypes(engine::TypeRegistry& types);

}  // namespace posegame
