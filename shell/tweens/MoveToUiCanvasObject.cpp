/*
 * Moves an object along a path in screen space: the start fixes both end points, and each frame
 * advances the screen point and converts it back to a world position. The shrinking runs
 * separately as a tween.
 */
#include "shell/tweens/MoveToUiCanvasObject.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace posegame {

namespace {

constexpr float kEndWidthShare = 0.85f;
constexpr float kEndHeightShare = 0.9f;
constexpr float kEndNearer = 5;

}  // namespace

void MoveToUiCanvasObject::start() {
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) {
        engine::Log::warning("MoveToUiCanvasObject on '" + name() +
                             "': the scene has no main camera; the object stays");
        return;
    }
    const engine::Screen& screen = world().screen();
    startScreenPosition = camera->worldToScreenPoint(transform().position());
    currentScreenPosition = startScreenPosition;
    // On a 1000 by 2000 screen the target is (850, 1800); an object 12 units deep ends at depth 7.
    endScreenPosition = {screen.width() * kEndWidthShare, screen.height() * kEndHeightShare,
                         startScreenPosition.z - kEndNearer};
    engine::tweens::scale(world().service<engine::TweenManager>(), transform(), kEndScale,
                          kScaleDuration);
    // Set only once the end points exist; without a camera at the start, update never moves the
    // object.
    started_ = true;
}

void MoveToUiCanvasObject::update() {
    engine::Camera* camera = started_ ? engine::Camera::main(world()) : nullptr;
    if (!camera) {
        return;
    }
    // Steps by time, not frames: 50 pixels in a frame of 1/60 s. The last step stops at the target
    // instead of passing it.
    currentScreenPosition = engine::math::moveTowards(currentScreenPosition, endScreenPosition,
                                                      kSpeed * time().deltaTime());
    transform().setPosition(camera->screenToWorldPoint(currentScreenPosition));
}

}  // namespace posegame
