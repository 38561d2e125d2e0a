#pragma once
// Registers the haptics folder's enum (HapticType, by its names) with a World's type
// registry, so components may hold a HapticType field; called once at start-up.

namespace engine {

class TypeRegistry;

void registerHapticsTypes(TypeRegistry& types);

}  // namespace engine
