/*
 * Turns the camera rig by an amount, either tweened on enabling or at once by moveYawBy.
 */
#include "authoring/movers/MoveYawBy.h"

#include "authoring/movers/KitTween.h"

namespace posegame {

void MoveYawBy::onEnable() {
    CameraMultiTarget* rig = CameraMultiTarget::onMainCameraFor(*this);
    // Stored even when null, so moveYawBy then does nothing.
    cameraTarget = rig;
    if (rig && moveBy != 0) {
        // The end is fixed now and not wrapped: Yaw 350 with `moveBy` 20 tweens up to 370.
        KitTween::angleTo(*rig, &CameraMultiTarget::Yaw, rig->Yaw + moveBy, duration, ease);
    }
}

void MoveYawBy::moveYawBy(float amount) {
    if (CameraMultiTarget* rig = cameraTarget.get()) {
        rig->Yaw += amount;
    }
}

void MoveYawBy::describe(engine::TypeBuilder<MoveYawBy>& type) {
    type.field("moveBy", &MoveYawBy::moveBy)
        .field("duration", &MoveYawBy::duration)
        .field("ease", &MoveYawBy::ease)
        .field("cameraTarget", &MoveYawBy::cameraTarget);
    type.method("moveYawBy", &MoveYawBy::moveYawBy);
}

}  // namespace posegame
