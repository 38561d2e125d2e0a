#pragma once
// Registers the blend-shape model types (maps, models, saved states, setters) with a World's
// type registry.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerBlendShapeTypes(engine::TypeRegistry& types);

}  // namespace posegame
