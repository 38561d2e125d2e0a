/*
 * Fills a World's type registry with the scene actions that drive IK bodies and puppets, plus a
 * start-up rule and a transform synchroniser. The public function runs two file-local helpers, one
 * for each group, and then adds the remaining type itself. Nothing is stored here, so the registry
 * is the only thing changed. A new action needs both its include and an add line in the matching
 * helper.
 */
#include "gameplay/IkPuppetTypes.h"

#include "engine/puppet/PuppetStartupRule.h"
#include "engine/reflect/TypeRegistry.h"
#include "gameplay/DisableAllChildrenIK.h"
#include "gameplay/FadeInPuppetMappingWeight.h"
#include "gameplay/MonitorPuppetBehaviorState.h"
#include "gameplay/PuppetMasterInitializationConfig.h"
#include "gameplay/SetBehaviourPuppetState.h"
#include "gameplay/SetIKArmReach.h"
#include "gameplay/SetIKBoneRotationWeight.h"
#include "gameplay/SetIKBoneWeight.h"
#include "gameplay/SetIKEffectorReach.h"
#include "gameplay/SetIKEffectorTarget.h"
#include "gameplay/SetIKHeadPositionWeight.h"
#include "gameplay/SetIKMaintainHeadRotation.h"
#include "gameplay/SetIKPull.h"
#include "gameplay/SetPuppetBehaviorMuscleSpring.h"
#include "gameplay/SetPuppetLimbPinWeight.h"
#include "gameplay/SetPuppetMasterMappingWeight.h"
#include "gameplay/SetPuppetMasterMode.h"
#include "gameplay/SetPuppetMasterState.h"
#include "gameplay/SetPuppetPinWeight.h"
#include "gameplay/SwitchIKToPuppet.h"
#include "gameplay/SwitchPuppetToIK.h"
#include "gameplay/SyncTransforms.h"
#include "gameplay/TransitionFromAnimationToIK.h"
#include "gameplay/TransitionFromIKToAnimation.h"
#include "gameplay/TransitionFromIKToHangingRagdoll.h"
#include "gameplay/TriggerEventOnPuppetState.h"

namespace posegame {

namespace {

// None of these types names a base, so the order of the lines within this group is free. The text
// name repeats the class name in each case; renaming a class does not change its string, which has
// to be edited separately.
void registerIkActions(engine::TypeRegistry& types) {
    types.add<SetIKArmReach>("SetIKArmReach");
    types.add<SetIKBoneWeight>("SetIKBoneWeight");
    types.add<SetIKBoneRotationWeight>("SetIKBoneRotationWeight");
    types.add<SetIKEffectorReach>("SetIKEffectorReach");
    types.add<SetIKEffectorTarget>("SetIKEffectorTarget");
    types.add<SetIKHeadPositionWeight>("SetIKHeadPositionWeight");
    types.add<SetIKMaintainHeadRotation>("SetIKMaintainHeadRotation");
    types.add<SetIKPull>("SetIKPull");
    types.add<DisableAllChildrenIK>("DisableAllChildrenIK");
    types.add<TransitionFromAnimationToIK>("TransitionFromAnimationToIK");
    types.add<TransitionFromIKToAnimation>("TransitionFromIKToAnimation");
}

// Covers the actions on puppets and the switches between IK and puppet control. It relies on
// nothing added by registerIkActions, so the two helpers do not depend on each other's order.
void registerPuppetActions(engine::TypeRegistry& types) {
    types.add<SetPuppetBehaviorMuscleSpring>("SetPuppetBehaviorMuscleSpring");
    types.add<SetPuppetLimbPinWeight>("SetPuppetLimbPinWeight");
    types.add<SetPuppetMasterMappingWeight>("SetPuppetMasterMappingWeight");
    types.add<SetPuppetMasterMode>("SetPuppetMasterMode");
    types.add<SetPuppetMasterState>("SetPuppetMasterState");
    types.add<SetPuppetPinWeight>("SetPuppetPinWeight");
    types.add<SetBehaviourPuppetState>("SetBehaviourPuppetState");
    types.add<SwitchIKToPuppet>("SwitchIKToPuppet");
    types.add<SwitchPuppetToIK>("SwitchPuppetToIK");
    types.add<TransitionFromIKToHangingRagdoll>("TransitionFromIKToHangingRagdoll");
    types.add<FadeInPuppetMappingWeight>("FadeInPuppetMappingWeight");
    types.add<MonitorPuppetBehaviorState>("MonitorPuppetBehaviorState");
    types.add<TriggerEventOnPuppetState>("TriggerEventOnPuppetState");
    // The one registration here that names a base: engine::PuppetStartupRule has to be in the
    // registry already, which is why the engine's puppet types are registered before this function
    // is called.
    types.add<PuppetMasterInitializationConfig, engine::PuppetStartupRule>(
        "PuppetMasterInitializationConfig");
}

}  // namespace

void registerIkPuppetTypes(engine::TypeRegistry& types) {
    registerIkActions(types);
    registerPuppetActions(types);
    // Added under its own name with no base. A type that derives from it can be registered only
    // after this line has run.
    types.add<SyncTransforms>("SyncTransforms");
}

}  // namespace posegame
