#pragma once
// Registers the guide points, touch planes and IK pose snapshots with a World's type registry,
// bases first.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerGuidePointTypes(engine::TypeRegistry& types);

}  // namespace posegame
