/*
 * Ties each physics component class to a string name in the registry it is given, with one add
 * call per type and no state of its own.
 */
#include "authoring/physics/PhysicsTypes.h"

#include "authoring/physics/AddRigidBody.h"
#include "authoring/physics/ApplyForce.h"
#include "authoring/physics/ApplyForceToRigidBodyInTheWay.h"
#include "authoring/physics/AttachHingeJointWhenClose.h"
#include "authoring/physics/BalanceHingeJoint.h"
#include "authoring/physics/EmptyComponent.h"
#include "authoring/physics/IgnoreAnimationRootMotion.h"
#include "authoring/physics/KeepRigidbodyVerlocityStatic.h"
#include "authoring/physics/MoveAxisTo.h"
#include "authoring/physics/RemoveRigidBody.h"
#include "engine/reflect/TypeRegistry.h"

namespace posegame {

// None of these classes derives from another, so the bases-first rule puts no constraint on their
// order. The names are literals: renaming a class does not change its registered name. A new
// component needs both its include and a line here.
void registerPhysicsTypes(engine::TypeRegistry& types) {
    types.add<ApplyForceToRigidBodyInTheWay>("ApplyForceToRigidBodyInTheWay");
    types.add<AddRigidBody>("AddRigidBody");
    types.add<RemoveRigidBody>("RemoveRigidBody");
    types.add<ApplyForce>("ApplyForce");
    types.add<AttachHingeJointWhenClose>("AttachHingeJointWhenClose");
    types.add<BalanceHingeJoint>("BalanceHingeJoint");
    types.add<KeepRigidbodyVerlocityStatic>("KeepRigidbodyVerlocityStatic");
    types.add<IgnoreAnimationRootMotion>("IgnoreAnimationRootMotion");
    types.add<EmptyComponent>("EmptyComponent");
    types.add<MoveAxisTo>("MoveAxisTo");
}

}  // namespace posegame
