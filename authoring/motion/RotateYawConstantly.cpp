/*
 * Looks the camera rig up once at start and then adds to its Yaw in each update, so a later change
 * of `optionalCamera` has no effect on which rig turns.
 */
#include "authoring/motion/RotateYawConstantly.h"

#include "engine/core/Time.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

void RotateYawConstantly::start() {
    if (const engine::Camera* camera = optionalCamera.get()) {
        cameraMultiTarget = TransformUtils::find<CameraMultiTarget>(&camera->transform(), 1, false);
    } else {
        cameraMultiTarget = CameraMultiTarget::onMainCameraFor(*this);
    }
}

void RotateYawConstantly::update() {
    if (CameraMultiTarget* rig = cameraMultiTarget.get()) {
        // Adds to the current Yaw, so changes made elsewhere are kept: speed 30 over 0.5 s adds 15
        // degrees.
        rig->Yaw += speed * time().deltaTime();
    }
}

void RotateYawConstantly::describe(engine::TypeBuilder<RotateYawConstantly>& type) {
    type.field("cameraMultiTarget", &RotateYawConstantly::cameraMultiTarget)
        .field("speed", &RotateYawConstantly::speed)
        .field("optionalCamera", &RotateYawConstantly::optionalCamera);
}

}  // namespace posegame
