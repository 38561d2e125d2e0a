#pragma once
// Registers the ik folder's enums (EffectorType, IkChainType) and component types (IkBody,
// IkHeadEffector) with a World's type registry; called once at start-up, before any type
// with a field of those enums.

namespace engine {

class TypeRegistry;

void registerIkTypes(TypeRegistry& types);

}  // namespace engine
