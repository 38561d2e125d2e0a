#include "gameplay/GameplayTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gameplay/AssignAllActiveAnimatorLimbsToCameraMultiTarget.h"
#include "gameplay/AssignAllActiveAnimatorsToCameraMultiTarget.h"
#include "gameplay/CameraMultiTarget.h"
#include "gameplay/CameraMultiTargetDefinition.h"
#include "gameplay/CameraObject.h"
#include "gameplay/CheckCamera.h"
#include "gameplay/FadeCameraMultiTarget.h"
#include "gameplay/GuidePointComponentTypes.h"
#include "gameplay/GuidePointTypes.h"
#include "gameplay/HintTypes.h"
#include "gameplay/IkPuppetTypes.h"
#include "gameplay/LevelTypes.h"
#include "gameplay/LookCamera.h"
#include "gameplay/MoveCameraTo.h"
#include "gameplay/RemoveGameObjectFromCameraDefinition.h"
#include "gameplay/SetCameraColor.h"
#include "gameplay/SetCameraCullingMask.h"
#include "gameplay/SetCameraDampingSpeed.h"
#include "gameplay/SetCameraFieldOfView.h"
#include "gameplay/SetCameraPadding.h"
#include "gameplay/SetCameraSmoothTime.h"
#include "gameplay/SetCameraTargetUpdateType.h"
#include "gameplay/SyncTransformWithCamera.h"
#include "shell/Generator.h"

namespace posegame {

namespace {

void registerCameraTypes(engine::TypeRegistry& types) {
    using C = CameraMultiTarget;
    types.addEnum<C::DebugProjection>("DebugProjection",
                                      {{C::DebugProjection::DISABLE, "DISABLE"},
                                       {C::DebugProjection::IDENTITY, "IDENTITY"},
                                       {C::DebugProjection::ROTATED, "ROTATED"}});
    types.addEnum<C::UpdateType>("UpdateType", {{C::UpdateType::Update, "Update"},
                                                {C::UpdateType::FixedUpdate, "FixedUpdate"},
                                                {C::UpdateType::EndOfFrame, "EndOfFrame"}});
    types.add<CameraMultiTarget>("CameraMultiTarget");
    types.add<CameraMultiTargetDefinition>("CameraMultiTargetDefinition");
    types.add<CameraObject>("CameraObject");
}

void registerCameraActionTypes(engine::TypeRegistry& types) {
    types.add<SetCameraPadding>("SetCameraPadding");
    types.add<SetCameraColor>("SetCameraColor");
    types.add<SetCameraCullingMask>("SetCameraCullingMask");
    types.add<SetCameraDampingSpeed>("SetCameraDampingSpeed");
    types.add<SetCameraFieldOfView>("SetCameraFieldOfView");
    types.add<SetCameraSmoothTime>("SetCameraSmoothTime");
    types.add<SetCameraTargetUpdateType>("SetCameraTargetUpdateType");
    types.add<AssignAllActiveAnimatorsToCameraMultiTarget>(
        "AssignAllActiveAnimatorsToCameraMultiTarget");
    types.add<AssignAllActiveAnimatorLimbsToCameraMultiTarget, Generator>(
        "AssignAllActiveAnimatorLimbsToCameraMultiTarget");
    types.add<FadeCameraMultiTarget>("FadeCameraMultiTarget");
    types.add<RemoveGameObjectFromCameraDefinition>("RemoveGameObjectFromCameraDefinition");
    types.add<MoveCameraTo>("MoveCameraTo");
    types.add<SyncTransformWithCamera, SyncTransforms>("SyncTransformWithCamera");
    types.add<CheckCamera>("CheckCamera");
    types.add<LookCamera>("LookCamera");
}

}  // namespace

void registerGameplayTypes(engine::TypeRegistry& types) {
    registerCameraTypes(types);
    registerIkPuppetTypes(types);
    registerCameraActionTypes(types);
    registerGuidePointTypes(types);
    registerGuidePointComponentTypes(types);
    registerHintTypes(types);
    registerLevelTypes(types);
}

}  // namespace posegame
