#pragma once
// Registers the small scene components that script guide points in level templates (solve,
// reset, touch scale, handle movers, touch events, pick-up, effector moves) with a World's
// type registry. Call it after registerGuidePointTypes (their bases and referenced types).

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerGuidePointComponentTypes(engine::TypeRegistry& types);

}  // namespace posegame
