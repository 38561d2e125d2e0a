/*
 * Enters the motion components in the type registry, each under a string name, together with the
 * one enum that is declared in this group. The names are plain strings, separate from the C++
 * identifiers, so renaming a class does not rename its registered type.
 */
#include "authoring/motion/MotionTypes.h"

#include "authoring/motion/KeepTransformBetweenTwoTransforms.h"
#include "authoring/motion/LimitDistanceBetweenObjects.h"
#include "authoring/motion/MaintainConstantRigibodyVelocity.h"
#include "authoring/motion/MaintainRotation.h"
#include "authoring/motion/MoveConstantly.h"
#include "authoring/motion/OrientAndAnimateAccordingToMovement.h"
#include "authoring/motion/RotateAround.h"
#include "authoring/motion/RotateConstantly.h"
#include "authoring/motion/RotateYawConstantly.h"
#include "authoring/motion/SmoothFollowTransform.h"
#include "authoring/motion/SyncRigidbodyPositions.h"
#include "engine/reflect/TypeRegistry.h"

namespace posegame {

void registerMotionTypes(engine::TypeRegistry& types) {
    using SmoothUpdate = SmoothFollowTransform::UpdateType;
    // Added ahead of `SmoothFollowTransform`, whose `updateType` field has this enum as its type.
    // The registered name joins class and enum with a dot.
    types.addEnum<SmoothUpdate>("SmoothFollowTransform.UpdateType",
                                {{SmoothUpdate::Update, "Update"},
                                 {SmoothUpdate::FixedUpdate, "FixedUpdate"},
                                 {SmoothUpdate::EndOfFrame, "EndOfFrame"}});
    // Its `updateType` is `CameraMultiTarget::UpdateType`, a different enum from the one added
    // above, so the entries there do not cover it.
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
}

}  // namespace posegame
