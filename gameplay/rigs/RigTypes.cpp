/*
 * Lists the rig scene actions, plus the puppet start-up rule, for a type registry. Each entry
 * pairs a class with a text name, and the class headers are included above because the
 * registration is a template over the class itself.
 */
#include "gameplay/rigs/RigTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/rigs/DisableAllChildrenIK.h"
#include "gameplay/rigs/FadeInPuppetMappingWeight.h"
#include "gameplay/rigs/MonitorPuppetBehaviorState.h"
#include "gameplay/rigs/PuppetMasterInitializationConfig.h"
#include "gameplay/rigs/SetBehaviourPuppetState.h"
#include "gameplay/rigs/SetIKArmReach.h"
#include "gameplay/rigs/SetIKBoneRotationWeight.h"
#include "gameplay/rigs/SetIKBoneWeight.h"
#include "gameplay/rigs/SetIKEffectorReach.h"
#include "gameplay/rigs/SetIKEffectorTarget.h"
#include "gameplay/rigs/SetIKHeadPositionWeight.h"
#include "gameplay/rigs/SetIKMaintainHeadRotation.h"
#include "gameplay/rigs/SetIKPull.h"
#include "gameplay/rigs/SetPuppetBehaviorMuscleSpring.h"
#include "gameplay/rigs/SetPuppetLimbPinWeight.h"
#include "gameplay/rigs/SetPuppetMasterMappingWeight.h"
#include "gameplay/rigs/SetPuppetMasterMode.h"
#include "gameplay/rigs/SetPuppetMasterState.h"
#include "gameplay/rigs/SetPuppetPinWeight.h"
#include "gameplay/rigs/SwitchIKToPuppet.h"
#include "gameplay/rigs/SwitchPuppetToIK.h"
#include "gameplay/rigs/SyncTransforms.h"
#include "gameplay/rigs/TransitionFromAnimationToIK.h"
#include "gameplay/rigs/TransitionFromIKToAnimation.h"
#include "gameplay/rigs/TransitionFromIKToHangingRagdoll.h"
#include "gameplay/rigs/TriggerEventOnPuppetState.h"

namespace posegame {

// Adding a rig type takes two edits here: its include and its line in this list. Each name matches
// its class letter for letter, but the compiler does not check this, so renaming a class leaves
// the old text in place unless it is changed too.
void registerRigTypes(engine::TypeRegistry& types) {
    types.add<SetIKArmReach>("SetIKArmReach");
    types.add<SetIKBoneWeight>("SetIKBoneWeight");
    types.add<SetIKBoneRotationWeight>("SetIKBoneRotationWeight");
    types.add<SetIKEffectorReach>("SetIKEffectorReach");
    types.add<SetIKEffectorTarget>("SetIKEffectorTarget");
    types.add<SetIKHeadPositionWeight>("SetIKHeadPositionWeight");
    types.add<SetIKMaintainHeadRotation>("SetIKMaintainHeadRotation");
    types.add<SetIKPull>("SetIKPull");
    // This class has no describe() of its own: its search depth is a compile-time constant, so it
    // declares no field to set.
    types.add<DisableAllChildrenIK>("DisableAllChildrenIK");
    types.add<TransitionFromAnimationToIK>("TransitionFromAnimationToIK");
    types.add<TransitionFromIKToAnimation>("TransitionFromIKToAnimation");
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
    // The second template argument names the base class, which the other entries leave out. This
    // type is a start-up rule that a puppet refers to through that base, whereas scene actions
    // such as SetIKPull derive from Behaviour.
    types.add<PuppetMasterInitializationConfig, engine::PuppetStartupRule>(
        "PuppetMasterInitializationConfig");
    types.add<SyncTransforms>("SyncTransforms");
}

}  // namespace posegame
