/*
 * Starts a single colour tween from start(), so enabling the object again does not repeat it.
 */
#include "gameplay/camera/SetCameraColor.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"

#include <fmt/format.h>

namespace posegame {

void SetCameraColor::start() {
    engine::Ref<engine::Camera> camera = engine::Camera::main(world());
    if (!camera) {
        engine::Log::warning(fmt::format("SetCameraColor '{}' finds no main camera", name()));
        return;
    }
    // The lambdas run after start() has returned, so they capture the camera reference by value.
    // The getter supplies the colour the tween sets out from.
    world()
        .service<engine::TweenManager>()
        .to([camera] { return camera->backgroundColor(); },
            [camera](const engine::Color& value) { camera->setBackgroundColor(value); }, color,
            duration)
        .setTarget(camera);
}

void SetCameraColor::describe(engine::TypeBuilder<SetCameraColor>& type) {
    type.field("color", &SetCameraColor::color).field("duration", &SetCameraColor::duration);
}

}  // namespace posegame
