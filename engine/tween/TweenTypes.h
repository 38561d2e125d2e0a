#pragma once
// The tweening library's enums by the names content files use (easing curves, loop types).

namespace engine {

class TypeRegistry;

/// Registers Ease and LoopType; before any type with a field of either.
void registerTweenTypes(TypeRegistry& types);

}  // namespace engine
