#include "authoring/AuthoringTypes.h"

#include "authoring/AddRigidBody.h"
#include "authoring/AnimationSpeedController.h"
#include "authoring/ApplyForce.h"
#include "authoring/ApplyForceToRigidBodyInTheWay.h"
#include "authoring/AssignLayer.h"
#include "authoring/AssignMeshAtAwake.h"
#include "authoring/AttachHingeJointWhenClose.h"
#include "authoring/BalanceHingeJoint.h"
#include "authoring/CrossFadeAnimation.h"
#include "authoring/DelayedDisable.h"
#include "authoring/DelayedDisableGameObject.h"
#include "authoring/DelayedEnable.h"
#include "authoring/DelayedEnableGameObject.h"
#include "authoring/DestroyGameObject.h"
#include "authoring/DestroyObj.h"
#include "authoring/DisableComponent.h"
#include "authoring/DisableComponentWhenClose.h"
#include "authoring/DisableGameObject.h"
#include "authoring/DisableObject.h"
#include "authoring/EmptyComponent.h"
#include "authoring/EnableByCollisionTrigger.h"
#include "authoring/EnableCollider.h"
#include "authoring/EnableComponent.h"
#include "authoring/EnableComponentWhenClose.h"
#include "authoring/EnableForDuration.h"
#include "authoring/EnableGameObject.h"
#include "authoring/EnableIfAnotherDisabled.h"
#include "authoring/EnableIfAnotherEnabled.h"
#include "authoring/EnableOnFrameUpdate.h"
#include "authoring/FrameUpdateType.h"
#include "authoring/IgnoreAnimationRootMotion.h"
#include "authoring/KeepComponentEnabledWhenColliding.h"
#include "authoring/KeepRigidbodyVerlocityStatic.h"
#include "authoring/KeepTransformBetweenTwoTransforms.h"
#include "authoring/LimitDistanceBetweenObjects.h"
#include "authoring/MaintainConstantRigibodyVelocity.h"
#include "authoring/MaintainRotation.h"
#include "authoring/ManualAnimationUpdater.h"
#include "authoring/ManualRootMotion.h"
#include "authoring/ManuallyAdvanceAnimation.h"
#include "authoring/MaskObiObject.h"
#include "authoring/MaskObject.h"
#include "authoring/MoveAxisTo.h"
#include "authoring/MoveBy.h"
#include "authoring/MoveConstantly.h"
#include "authoring/MovePitchTo.h"
#include "authoring/MoveTo.h"
#include "authoring/MoveYawBy.h"
#include "authoring/MoveYawTo.h"
#include "authoring/NormalizedManualAnimationUpdater.h"
#include "authoring/OrientAndAnimateAccordingToMovement.h"
#include "authoring/PlayAnimationFromRandomTime.h"
#include "authoring/PlayCharacterAnimation.h"
#include "authoring/PlayLegacyAnimation.h"
#include "authoring/RemoveRigidBody.h"
#include "authoring/ResetChildPositionAndMoveParent.h"
#include "authoring/RotateAround.h"
#include "authoring/RotateBy.h"
#include "authoring/RotateConstantly.h"
#include "authoring/RotateTo.h"
#include "authoring/RotateToFaceTarget.h"
#include "authoring/RotateYawConstantly.h"
#include "authoring/ScaleTo.h"
#include "authoring/SequenceToggle.h"
#include "authoring/SetAnimationBool.h"
#include "authoring/SetAnimationFloatParameter.h"
#include "authoring/SetAnimatorSpeed.h"
#include "authoring/SetAnimatorTime.h"
#include "authoring/SetColliderEnabled.h"
#include "authoring/SetGrandparentAsParent.h"
#include "authoring/SetKinematic.h"
#include "authoring/SetLightIntensity.h"
#include "authoring/SetLineRendererColor.h"
#include "authoring/SetMaskRenderQueue.h"
#include "authoring/SetParent.h"
#include "authoring/SetRendererMaterial.h"
#include "authoring/SetRendererMaterialColor.h"
#include "authoring/SetRendererMaterialSprite.h"
#include "authoring/SetRootMotion.h"
#include "authoring/SetTransformScale.h"
#include "authoring/SetTransformation.h"
#include "authoring/SmoothFollowTransform.h"
#include "authoring/SyncRigidbodyPositions.h"
#include "authoring/ToggleBooleanAtRate.h"
#include "authoring/ToggleComponentAtRandomRate.h"
#include "authoring/TriggerAnimation.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/Generator.h"

namespace posegame {

void registerAuthoringTypes(engine::TypeRegistry& types) {
    // Shared enums, before the components whose fields use them.
    using F = FrameUpdateType;
    types.addEnum<F>("FrameUpdateType", {{F::EachFrame, "EachFrame"},
                                         {F::EachPhysicsStep, "EachPhysicsStep"},
                                         {F::EndOFrame, "EndOFrame"},
                                         {F::LateInFrame, "LateInFrame"}});

    // Activation: switch components, objects and colliders on and off, or destroy objects.
    types.add<EnableComponent>("EnableComponent");
    types.add<DisableComponent>("DisableComponent");
    types.add<EnableGameObject>("EnableGameObject");
    types.add<DisableGameObject>("DisableGameObject");
    types.add<DisableObject>("DisableObject");
    types.add<EnableCollider>("EnableCollider");
    types.add<SetColliderEnabled>("SetColliderEnabled");
    types.add<EnableIfAnotherEnabled>("EnableIfAnotherEnabled");
    types.add<EnableIfAnotherDisabled>("EnableIfAnotherDisabled");
    types.add<EnableByCollisionTrigger>("EnableByCollisionTrigger");
    types.add<DestroyGameObject>("DestroyGameObject");
    types.add<DestroyObj>("DestroyObj");
    types.add<EnableComponentWhenClose>("EnableComponentWhenClose");
    types.add<DisableComponentWhenClose>("DisableComponentWhenClose");

    // Timed: switch after a delay, for a duration, after frames, periodically, in a scripted
    // sequence or while contacts last.
    types.add<DelayedEnable>("DelayedEnable");
    types.add<DelayedDisable>("DelayedDisable");
    types.add<DelayedEnableGameObject>("DelayedEnableGameObject");
    types.add<DelayedDisableGameObject>("DelayedDisableGameObject");
    types.add<EnableForDuration>("EnableForDuration");
    types.add<EnableOnFrameUpdate>("EnableOnFrameUpdate");
    types.add<ToggleBooleanAtRate>("ToggleBooleanAtRate");
    types.add<ToggleComponentAtRandomRate>("ToggleComponentAtRandomRate");
    types.add<SequenceToggle>("SequenceToggle");
    types.add<KeepComponentEnabledWhenColliding>("KeepComponentEnabledWhenColliding");

    // Setters: set one animator, renderer, light, rigid body or hierarchy value on enable.
    types.add<SetAnimatorSpeed>("SetAnimatorSpeed");
    types.add<SetAnimationBool>("SetAnimationBool");
    types.add<SetAnimationFloatParameter>("SetAnimationFloatParameter");
    types.add<SetAnimatorTime>("SetAnimatorTime");
    types.add<SetRootMotion>("SetRootMotion");
    types.add<TriggerAnimation>("TriggerAnimation");
    types.add<SetRendererMaterial>("SetRendererMaterial");
    types.add<SetRendererMaterialColor>("SetRendererMaterialColor");
    types.add<SetRendererMaterialSprite>("SetRendererMaterialSprite");
    types.add<SetLineRendererColor>("SetLineRendererColor");
    types.add<SetLightIntensity>("SetLightIntensity");
    types.add<SetParent>("SetParent");
    types.add<SetGrandparentAsParent>("SetGrandparentAsParent");
    types.add<SetTransformScale>("SetTransformScale");
    types.add<SetTransformation>("SetTransformation");
    types.add<SetKinematic>("SetKinematic");
    types.add<ResetChildPositionAndMoveParent>("ResetChildPositionAndMoveParent");
    types.add<AssignLayer>("AssignLayer");
    types.add<AssignMeshAtAwake>("AssignMeshAtAwake");
    types.add<SetMaskRenderQueue>("SetMaskRenderQueue");
    types.add<MaskObject>("MaskObject");
    types.add<MaskObiObject>("MaskObiObject");

    // Movers: tween objects and the camera rig on enabling, or move, turn and hold objects
    // every frame or physics step.
    using SmoothUpdate = SmoothFollowTransform::UpdateType;
    types.addEnum<SmoothUpdate>("SmoothFollowTransform.UpdateType",
                                {{SmoothUpdate::Update, "Update"},
                                 {SmoothUpdate::FixedUpdate, "FixedUpdate"},
                                 {SmoothUpdate::EndOfFrame, "EndOfFrame"}});
    types.add<MoveTo>("MoveTo");
    types.add<MoveBy>("MoveBy");
    types.add<RotateBy>("RotateBy");
    types.add<RotateTo>("RotateTo");
    types.add<RotateToFaceTarget>("RotateToFaceTarget");
    types.add<ScaleTo>("ScaleTo");
    types.add<MovePitchTo>("MovePitchTo");
    types.add<MoveYawTo>("MoveYawTo");
    types.add<MoveYawBy>("MoveYawBy");
    types.add<LimitDistanceBetweenObjects>("LimitDistanceBetweenObjects");
    types.add<SmoothFollowTransform>("SmoothFollowTransform");
    types.add<MoveConstantly>("MoveConstantly");
    types.add<RotateConstantly>("RotateConstantly");
    types.add<RotateAround>("RotateAround");
    types.add<RotateYawConstantly>("RotateYawConstantly");
    types.add<MaintainRotation>("MaintainRotation");
    types.add<KeepTransformBetweenTwoTransforms>("KeepTransformBetweenTwoTransforms");
    types.add<OrientAndAnimateAccordingToMovement>("OrientAndAnimateAccordingToMovement");
    types.add<SyncRigidbodyPositions>("SyncRigidbodyPositions");
    types.add<MaintainConstantRigibodyVelocity>("MaintainConstantRigibodyVelocity");

    // Manual animation: step, scrub, cross-fade and speed-control state machines by hand.
    types.add<ManualAnimationUpdater>("ManualAnimationUpdater");
    types.add<NormalizedManualAnimationUpdater>("NormalizedManualAnimationUpdater");
    types.add<ManuallyAdvanceAnimation>("ManuallyAdvanceAnimation");
    types.add<ManualRootMotion>("ManualRootMotion");
    types.add<AnimationSpeedController>("AnimationSpeedController");
    types.add<PlayAnimationFromRandomTime>("PlayAnimationFromRandomTime");
    types.add<PlayLegacyAnimation>("PlayLegacyAnimation");
    types.add<PlayCharacterAnimation>("PlayCharacterAnimation");
    types.add<CrossFadeAnimation, Generator>("CrossFadeAnimation");

    // Physics: add, remove and push rigid bodies, hinge and balance them; markers.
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
