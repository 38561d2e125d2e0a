#pragma once
// Registers the coin balance and its widgets with a World's type registry.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerCoinTypes(engine::TypeRegistry& types);

}  // namespace posegame
