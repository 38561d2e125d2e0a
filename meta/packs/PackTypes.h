#pragma once
// Registers the special level packs with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerPackTypes(engine::TypeRegistry& types);

}  // namespace posegame
