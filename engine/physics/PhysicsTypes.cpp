/*
 * Gives the physics enums and component types their names in a type registry, with the base type
 * where there is one. The strings are the names they are registered under, separate from the C++
 * identifiers, so renaming a class does not rename its entry.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void registerPhysicsTypes(TypeRegistry& types) {
    // No physics field holds a ForceMode; game components that push bodies do.
    types.addEnum<ForceMode>("ForceMode", {{ForceMode::Force, "Force"},
                                           {ForceMode::Impulse, "Impulse"},
                                           {ForceMode::VelocityChange, "VelocityChange"},
                                           {ForceMode::Acceleration, "Acceleration"}});
    // Each value is paired with its own name, so a new enumerator needs a pair here as well.
    types.addEnum<ConfigurableJointMotion>("ConfigurableJointMotion",
                                           {{ConfigurableJointMotion::Locked, "Locked"},
                                            {ConfigurableJointMotion::Limited, "Limited"},
                                            {ConfigurableJointMotion::Free, "Free"}});
    types.add<Rigidbody>("Rigidbody");
    types.add<Collider>("Collider");
    // The second type argument names the base, which has been added just before; a new collider
    // shape follows the same pattern, as do the joints below with Joint.
    types.add<BoxCollider, Collider>("BoxCollider");
    types.add<SphereCollider, Collider>("SphereCollider");
    types.add<CapsuleCollider, Collider>("CapsuleCollider");
    types.add<MeshCollider, Collider>("MeshCollider");
    types.add<Joint>("Joint");
    types.add<FixedJoint, Joint>("FixedJoint");
    types.add<HingeJoint, Joint>("HingeJoint");
    types.add<ConfigurableJoint, Joint>("ConfigurableJoint");
}

}  // namespace engine
