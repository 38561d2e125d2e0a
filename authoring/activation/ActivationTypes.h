#pragma once
// Registers the activation components with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerActivationTypes(engine::TypeRegistry& types);

}  // namespace posegame
