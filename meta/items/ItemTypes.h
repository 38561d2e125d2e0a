#pragma once
// Registers the story items with a World's type registry.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerItemTypes(engine::TypeRegistry& types);

}  // namespace posegame
