#pragma once
// Registers the setters on enable with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerSetterTypes(engine::TypeRegistry& types);

}  // namespace posegame
