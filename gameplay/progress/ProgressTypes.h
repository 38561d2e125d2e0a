#pragma once
// Registers the progress providers with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerProgressTypes(engine::TypeRegistry& types);

}  // namespace posegame
