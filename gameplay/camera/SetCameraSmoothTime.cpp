/*
 * Exchanges the framing's smoothing time on enable and can return it on disable.
 */
#include "gameplay/camera/SetCameraSmoothTime.h"

#include "gameplay/camera/CameraMultiTarget.h"

namespace posegame {

void SetCameraSmoothTime::onEnable() {
    CameraMultiTarget* camera = CameraMultiTarget::onMainCameraFor(*this);
    changed_ = camera;
    if (camera) {
        // Saves whatever is set at that moment, possibly by another such action; two that overlap
        // must be disabled in reverse order to get the first value back.
        previousSmoothTime_ = camera->MoveSmoothTime;
        camera->MoveSmoothTime = smoothTime;
    }
}

void SetCameraSmoothTime::onDisable() {
    CameraMultiTarget* camera = changed_.get();
    if (unassignOnDisable && camera) {
        camera->MoveSmoothTime = previousSmoothTime_;
    }
    changed_.reset();
}

// The saved time and camera reference are left out, as they matter only between enable and
// disable.
void SetCameraSmoothTime::describe(engine::TypeBuilder<SetCameraSmoothTime>& type) {
    type.field("smoothTime", &SetCameraSmoothTime::smoothTime)
        .field("unassignOnDisable", &SetCameraSmoothTime::unassignOnDisable);
}

}  // namespace posegame
