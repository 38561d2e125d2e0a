#pragma once
// Registers the level props that gameplay code calls (the crate) with a World's type registry.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerPropTypes(engine::TypeRegistry& types);

}  // namespace posegame
