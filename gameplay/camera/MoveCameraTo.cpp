/*
 * Copies the position once per enabling and does not follow later movement; the camera's rotation
 * is left alone.
 */
#include "gameplay/camera/MoveCameraTo.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"

#include <fmt/format.h>

namespace posegame {

void MoveCameraTo::onEnable() {
    if (engine::Camera* camera = engine::Camera::main(world())) {
        camera->transform().setPosition(transform().position());
        return;
    }
    engine::Log::warning(fmt::format("MoveCameraTo '{}' finds no main camera", name()));
}

}  // namespace posegame
