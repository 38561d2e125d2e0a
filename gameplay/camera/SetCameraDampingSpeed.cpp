/*
 * Swaps both speed limits of the main camera's framing on enable and can swap them back on
 * disable, using the component reference saved in between.
 */
#include "gameplay/camera/SetCameraDampingSpeed.h"

#include "gameplay/camera/CameraMultiTarget.h"

namespace posegame {

void SetCameraDampingSpeed::onEnable() {
    CameraMultiTarget* camera = CameraMultiTarget::onMainCameraFor(*this);
    // Stored before the null check, so a failed lookup leaves it empty and onDisable() then has
    // nothing to restore.
    changed_ = camera;
    if (!camera) {
        return;
    }
    // Both old limits must be read before the new ones are written. The default of infinity
    // amounts to no limit.
    previousPositionSpeed_ = camera->maxPositionDampSpeed;
    previousRotationSpeed_ = camera->maxRotationDampSpeed;
    camera->maxPositionDampSpeed = maxPositionDampSpeed;
    camera->maxRotationDampSpeed = maxRotationDampSpeed;
}

void SetCameraDampingSpeed::onDisable() {
    CameraMultiTarget* camera = changed_.get();
    if (unassignOnDisable && camera) {
        camera->maxPositionDampSpeed = previousPositionSpeed_;
        camera->maxRotationDampSpeed = previousRotationSpeed_;
    }
    changed_.reset();
}

void SetCameraDampingSpeed::describe(engine::TypeBuilder<SetCameraDampingSpeed>& type) {
    type.field("maxPositionDampSpeed", &SetCameraDampingSpeed::maxPositionDampSpeed)
        .field("maxRotationDampSpeed", &SetCameraDampingSpeed::maxRotationDampSpeed)
        .field("unassignOnDisable", &SetCameraDampingSpeed::unassignOnDisable);
}

}  // namespace posegame
