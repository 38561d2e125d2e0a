#pragma once
// Registers the guide-point hints (hint circles, tutorial finger, hold-to-fill circle, fading
// overlay, hand props and markers) with a World's type registry. Call it after the engine's
// path, animation and UI types and after the guide points.

namespace engine {
class TypeRegistry;
}

namespace posegame {

void registerHintTypes(engine::TypeRegistry& types);

}  // namespace posegame
