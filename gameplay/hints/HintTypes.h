#pragma once
// Registers the guide-point hints with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerHintTypes(engine::TypeRegistry& types);

}  // namespace posegame
