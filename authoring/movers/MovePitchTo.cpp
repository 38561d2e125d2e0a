/*
 * Drives the camera rig's Pitch to a fixed angle while the component is enabled.
 */
#include "authoring/movers/MovePitchTo.h"

#include "authoring/movers/KitTween.h"
#include "gameplay/camera/CameraMultiTarget.h"

namespace posegame {

void MovePitchTo::onEnable() {
    if (CameraMultiTarget* rig = CameraMultiTarget::onMainCameraFor(*this)) {
        tween = KitTween::angleTo(*rig, &CameraMultiTarget::Pitch, targetPitch, duration, ease);
    }
}

void MovePitchTo::onDisable() {
    // The handle may already be empty here, when no rig was found or a duration of 0 wrote the
    // angle at once.
    tween.kill();
    tween = {};
}

void MovePitchTo::describe(engine::TypeBuilder<MovePitchTo>& type) {
    type.field("targetPitch", &MovePitchTo::targetPitch)
        .field("duration", &MovePitchTo::duration)
        .field("ease", &MovePitchTo::ease);
}

}  // namespace posegame
