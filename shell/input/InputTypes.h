#pragma once
// Registers the touch reader and pointer listener with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerInputTypes(engine::TypeRegistry& types);

}  // namespace posegame
