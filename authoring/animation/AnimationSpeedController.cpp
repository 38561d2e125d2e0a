/*
 * Stores a playback speed and pushes it to the animator on enabling and after each change, with
 * per-frame drift and outside calls both going through addSpeed.
 */
#include "authoring/animation/AnimationSpeedController.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace posegame {

// Sends the configured currentSpeed as it stands; the clamp is applied only in addSpeed.
void AnimationSpeedController::onEnable() {
    applySpeed();
}

void AnimationSpeedController::update() {
    if (changeSpeedOverTimeAtRate != 0) {
        addSpeed(changeSpeedOverTimeAtRate * time().deltaTime());
    }
}

void AnimationSpeedController::addSpeed(float by) {
    // With a range of 0 to 1, a speed of 0.9 raised by 0.3 is stored as 1, so the excess is not
    // remembered.
    currentSpeed = std::min(std::max(currentSpeed + by, minSpeed), maxSpeed);
    applySpeed();
}

void AnimationSpeedController::applySpeed() {
    if (engine::Animator* machine = animator.get()) {
        machine->setSpeed(currentSpeed);
    }
}

void AnimationSpeedController::describe(engine::TypeBuilder<AnimationSpeedController>& type) {
    using T = AnimationSpeedController;
    type.field("animator", &T::animator)
        .field("minSpeed", &T::minSpeed)
        .field("maxSpeed", &T::maxSpeed)
        .field("changeSpeedOverTimeAtRate", &T::changeSpeedOverTimeAtRate)
        .field("currentSpeed", &T::currentSpeed)
        .method("addSpeed", &T::addSpeed);
}

}  // namespace posegame
