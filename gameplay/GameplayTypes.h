#pragma once
// Registers the gameplay folder's component types with a World's type registry, enums and
// bases first; called once at start-up after the shell folder's types, which register the base
// Generator and the easing curves (Ease) that these types use.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerGameplayTypes(engine::TypeRegistry& types);

}  // namespace posegame
