/*
 * Drives the camera rig's Yaw to a fixed angle while the component is enabled.
 */
#include "authoring/movers/MoveYawTo.h"

#include "authoring/movers/KitTween.h"
#include "gameplay/camera/CameraMultiTarget.h"

namespace posegame {

void MoveYawTo::onEnable() {
    if (CameraMultiTarget* rig = CameraMultiTarget::onMainCameraFor(*this)) {
        tween = KitTween::angleTo(*rig, &CameraMultiTarget::Yaw, targetYaw, duration, ease);
    }
}

void MoveYawTo::onDisable() {
    // Without this the tween would go on writing Yaw after disabling, since the manager runs it,
    // not this component.
    tween.kill();
    tween = {};
}

void MoveYawTo::describe(engine::TypeBuilder<MoveYawTo>& type) {
    type.field("targetYaw", &MoveYawTo::targetYaw)
        .field("duration", &MoveYawTo::duration)
        .field("ease", &MoveYawTo::ease);
}

}  // namespace posegame
