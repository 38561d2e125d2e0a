#pragma once
// Registers the screen framework, transitions, loading bar and settings with a World's type
// registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerScreenTypes(engine::TypeRegistry& types);

}  // namespace posegame
