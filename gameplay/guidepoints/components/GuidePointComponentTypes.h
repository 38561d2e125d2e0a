#pragma once
// Registers the guide-point scene components with a World's type registry, bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerGuidePointComponentTypes(engine::TypeRegistry& types);

}  // namespace posegame
