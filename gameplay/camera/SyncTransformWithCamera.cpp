/*
 * Chooses the two ends of the inherited copy once per enable; a camera added later is not
 * considered until the next enable.
 */
#include "gameplay/camera/SyncTransformWithCamera.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "shell/utils/TransformUtils.h"

#include <vector>

namespace posegame {

namespace {

/// Deep enough to reach a camera anywhere below a scene root.
constexpr int kCameraSearchDepth = 64;

}  // namespace

void SyncTransformWithCamera::onEnable() {
    to = &transform();
    std::vector<engine::Camera*> cameras;
    TransformUtils::findAllInScene<engine::Camera>(world(), cameras, kCameraSearchDepth);
    engine::Camera* source = nullptr;
    for (engine::Camera* camera : cameras) {
        // The first camera is the default and each later one named with "Main" replaces it, so the
        // last match wins: "UI", "Main A", "Main B" gives "Main B".
        if (!source || camera->name().find("Main") != std::string::npos) {
            source = camera;
        }
    }
    // Reached only when the search found no camera at all, not when merely none is named "Main".
    if (!source) {
        engine::Log::error("Main camera not found on scene, using fall back but fix it!");
        source = engine::Camera::main(world());
    }
    from = source ? &source->transform() : nullptr;
}

}  // namespace posegame
