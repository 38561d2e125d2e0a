#pragma once
// Registers the visual-effect components with a World's type registry.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerEffectTypes(engine::TypeRegistry& types);

}  // namespace posegame
