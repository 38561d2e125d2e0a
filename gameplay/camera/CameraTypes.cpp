/*
 * Gives the type registry its names for the camera framing component, two enums nested in it, and
 * the scene actions built around it. Everything happens in one pass through registerCameraTypes,
 * which keeps no state of its own and adds the enums ahead of the components.
 */
#include "gameplay/camera/CameraTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/camera/AssignAllActiveAnimatorLimbsToCameraMultiTarget.h"
#include "gameplay/camera/AssignAllActiveAnimatorsToCameraMultiTarget.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "gameplay/camera/CameraMultiTargetDefinition.h"
#include "gameplay/camera/CameraObject.h"
#include "gameplay/camera/CheckCamera.h"
#include "gameplay/camera/FadeCameraMultiTarget.h"
#include "gameplay/camera/LookCamera.h"
#include "gameplay/camera/MoveCameraTo.h"
#include "gameplay/camera/RemoveGameObjectFromCameraDefinition.h"
#include "gameplay/camera/SetCameraColor.h"
#include "gameplay/camera/SetCameraCullingMask.h"
#include "gameplay/camera/SetCameraDampingSpeed.h"
#include "gameplay/camera/SetCameraFieldOfView.h"
#include "gameplay/camera/SetCameraPadding.h"
#include "gameplay/camera/SetCameraSmoothTime.h"
#include "gameplay/camera/SetCameraTargetUpdateType.h"
#include "gameplay/camera/SyncTransformWithCamera.h"

namespace posegame {

// The names are hand-written literals, so renaming a C++ class leaves its registered name as it
// was until the literal is edited too. A new component of this group needs both its include above
// and an add call here.
void registerCameraTypes(engine::TypeRegistry& types) {
    using C = CameraMultiTarget;
    // Enumerators are listed one by one because C++ cannot enumerate them itself; a value added to
    // the enum has no name in the registry until it gets a pair here.
    types.addEnum<C::DebugProjection>("DebugProjection",
                                      {{C::DebugProjection::DISABLE, "DISABLE"},
                                       {C::DebugProjection::IDENTITY, "IDENTITY"},
                                       {C::DebugProjection::ROTATED, "ROTATED"}});
    types.addEnum<C::UpdateType>("UpdateType", {{C::UpdateType::Update, "Update"},
                                                {C::UpdateType::FixedUpdate, "FixedUpdate"},
                                                {C::UpdateType::EndOfFrame, "EndOfFrame"}});
    types.add<CameraMultiTarget>("CameraMultiTarget");
    types.add<CameraMultiTargetDefinition>("CameraMultiTargetDefinition");
    // A bare marker: it has no fields and no describe(), so being registered by name is all it
    // needs.
    types.add<CameraObject>("CameraObject");
    types.add<SetCameraPadding>("SetCameraPadding");
    types.add<SetCameraColor>("SetCameraColor");
    types.add<SetCameraCullingMask>("SetCameraCullingMask");
    types.add<SetCameraDampingSpeed>("SetCameraDampingSpeed");
    types.add<SetCameraFieldOfView>("SetCameraFieldOfView");
    types.add<SetCameraSmoothTime>("SetCameraSmoothTime");
    types.add<SetCameraTargetUpdateType>("SetCameraTargetUpdateType");
    types.add<AssignAllActiveAnimatorsToCameraMultiTarget>(
        "AssignAllActiveAnimatorsToCameraMultiTarget");
    // The second type argument, Generator, is not added anywhere in this function; the same holds
    // for SyncTransforms below.
    types.add<AssignAllActiveAnimatorLimbsToCameraMultiTarget, Generator>(
        "AssignAllActiveAnimatorLimbsToCameraMultiTarget");
    types.add<FadeCameraMultiTarget>("FadeCameraMultiTarget");
    types.add<RemoveGameObjectFromCameraDefinition>("RemoveGameObjectFromCameraDefinition");
    // Like CameraObject, it declares no describe() and so has no fields of its own to list.
    types.add<MoveCameraTo>("MoveCameraTo");
    types.add<SyncTransformWithCamera, SyncTransforms>("SyncTransformWithCamera");
    types.add<CheckCamera>("CheckCamera");
    types.add<LookCamera>("LookCamera");
}

}  // namespace posegame
