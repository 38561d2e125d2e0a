/*
 * Runs one tween on the main camera's field of view and keeps both its handle and the earlier
 * angle, so that disabling can undo the change at any point of the tween.
 */
#include "gameplay/camera/SetCameraFieldOfView.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"

#include <fmt/format.h>

namespace posegame {

void SetCameraFieldOfView::onEnable() {
    engine::Ref<engine::Camera> camera = engine::Camera::main(world());
    // Set even when no camera was found, which leaves it empty and makes onDisable() skip the
    // restore.
    changed_ = camera;
    if (!camera) {
        engine::Log::warning(fmt::format("SetCameraFieldOfView '{}' finds no main camera", name()));
        return;
    }
    // Read before the tween starts, as the tween changes this very value.
    previousFieldOfView_ = camera->fieldOfView();
    tween_ = world()
                 .service<engine::TweenManager>()
                 .to([camera] { return camera->fieldOfView(); },
                     [camera](float degrees) { camera->setFieldOfView(degrees); },
                     targetFieldOfView, duration)
                 .setEase(ease)
                 .setTarget(camera);
}

void SetCameraFieldOfView::onDisable() {
    engine::Camera* camera = changed_.get();
    if (unassignOnDisable && camera) {
        // The tween has to stop first; one still running would overwrite the restored angle at its
        // next step. Without unassignOnDisable this component leaves the tween alone.
        tween_.kill();
        camera->setFieldOfView(previousFieldOfView_);
    }
    changed_.reset();
}

void SetCameraFieldOfView::describe(engine::TypeBuilder<SetCameraFieldOfView>& type) {
    type.field("targetFieldOfView", &SetCameraFieldOfView::targetFieldOfView)
        .field("duration", &SetCameraFieldOfView::duration)
        .field("ease", &SetCameraFieldOfView::ease)
        .field("unassignOnDisable", &SetCameraFieldOfView::unassignOnDisable);
}

}  // namespace posegame
