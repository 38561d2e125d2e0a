/*
 * Lends the main camera another update type for as long as the component is enabled. `changed_`
 * remembers the camera that was altered, so disabling restores that same one even if another
 * camera has become the main one since.
 */
#include "gameplay/camera/SetCameraTargetUpdateType.h"

namespace posegame {

void SetCameraTargetUpdateType::onEnable() {
    CameraMultiTarget* camera = CameraMultiTarget::onMainCameraFor(*this);
    changed_ = camera;
    if (camera) {
        previous_ = camera->updateType;
        camera->updateType = updateType;
    }
}

void SetCameraTargetUpdateType::onDisable() {
    CameraMultiTarget* camera = changed_.get();
    if (restoreOnDisable && camera) {
        camera->updateType = previous_;
    }
    changed_.reset();
}

void SetCameraTargetUpdateType::describe(engine::TypeBuilder<SetCameraTargetUpdateType>& type) {
    type.field("updateType", &SetCameraTargetUpdateType::updateType)
        .field("restoreOnDisable", &SetCameraTargetUpdateType::restoreOnDisable);
}

}  // namespace posegame
