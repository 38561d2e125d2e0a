/*
 * Saves a camera's layer mask on enable, replaces it, and can put it back on disable. The camera
 * found on enable is remembered, so the restore reaches that one even if the main camera has
 * changed since.
 */
#include "gameplay/camera/SetCameraCullingMask.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"

#include <fmt/format.h>

namespace posegame {

void SetCameraCullingMask::onEnable() {
    engine::Camera* camera = optionalCamera.get();
    if (!camera) {
        camera = engine::Camera::main(world());
    }
    changed_ = camera;
    if (!camera) {
        engine::Log::warning(fmt::format("SetCameraCullingMask '{}' finds no camera", name()));
        return;
    }
    previousMask_ = camera->cullingMask();
    // The signed field is reinterpreted bit by bit: -1 becomes 0xFFFFFFFF, which is every layer.
    camera->setCullingMask(static_cast<uint32_t>(cullingMask));
}

void SetCameraCullingMask::onDisable() {
    engine::Camera* camera = changed_.get();
    if (restoreOnDisable && camera) {
        camera->setCullingMask(previousMask_);
    }
    // Forgotten whether or not the mask was restored, so the saved mask applies to one enable and
    // disable pair only.
    changed_.reset();
}

void SetCameraCullingMask::describe(engine::TypeBuilder<SetCameraCullingMask>& type) {
    type.field("optionalCamera", &SetCameraCullingMask::optionalCamera)
        .field("cullingMask", &SetCameraCullingMask::cullingMask)
        .field("restoreOnDisable", &SetCameraCullingMask::restoreOnDisable);
}

}  // namespace posegame
