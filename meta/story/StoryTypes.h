#pragma once
// Registers the love-story meta screen and its book with a World's type registry.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerStoryTypes(engine::TypeRegistry& types);

}  // namespace posegame
