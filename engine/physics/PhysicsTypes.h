#pragma once
// Registers the physics folder's component types (Rigidbody, the colliders and the joints) and
// the ForceMode and ConfigurableJointMotion enums with a World's type registry; called once at
// start-up.

namespace engine {

class TypeRegistry;

void registerPhysicsTypes(TypeRegistry& types);

}  // namespace engine
