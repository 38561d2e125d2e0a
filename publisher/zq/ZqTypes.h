#pragma once
// Registers the publisher layer's managers with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerZqTypes(engine::TypeRegistry& types);

}  // namespace posegame
