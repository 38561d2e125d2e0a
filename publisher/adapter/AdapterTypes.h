#pragma once
// Registers the publisher adapter with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerAdapterTypes(engine::TypeRegistry& types);

}  // namespace posegame
