/*
 * Measures horizontal movement from `lastPosition`, switches the moving state through
 * `setMoving()`, and then turns the body while that state is on. `setMoving()` stamps the time of
 * a change, which `update()` reads to hold off the return to idle.
 */
#include "authoring/motion/OrientAndAnimateAccordingToMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace posegame {
namespace {

constexpr float kMovementThreshold = 0.01f;
constexpr float kMinimumMovingSeconds = 0.5f;
constexpr float kTurnFactor = 0.8f;

}  // namespace

void OrientAndAnimateAccordingToMovement::update() {
    engine::Animator* body = animator.get();
    if (!body) {
        return;
    }
    engine::Transform& bodyTransform = body->transform();
    const engine::Vec3 position = bodyTransform.position();
    engine::Vec3 movement = position - lastPosition;
    movement.y = 0;
    // While idle, `lastPosition` stays put below the threshold, so slow movement adds up: 0.004
    // per frame in one direction passes 0.01 on the third frame.
    if (glm::length(movement) > kMovementThreshold) {
        setMoving(true);
        // Time counts from the change to moving, not from the last movement seen, so after a long
        // walk one frame below the threshold is enough for idle.
        lastPosition = position;
    } else if (moving && time().time() - movingChangeTimestamp > kMinimumMovingSeconds) {
        lastPosition = position;
        setMoving(false);
    }
    // Zero movement has no direction to face. Otherwise one frame covers 0.8 of the turn, so 90
    // degrees off becomes 18.
    if (moving && movement != engine::Vec3(0)) {
        bodyTransform.setRotation(engine::math::slerp(
            bodyTransform.rotation(), engine::math::lookRotation(movement), kTurnFactor));
    }
}

void OrientAndAnimateAccordingToMovement::setMoving(bool value) {
    if (value == moving) {
        return;
    }
    engine::Log::info(value ? "setMoving: True" : "setMoving: False");
    moving = value;
    movingChangeTimestamp = static_cast<float>(time().time());
    if (engine::Animator* body = animator.get()) {
        body->setTrigger(value ? movementAnimationTrigger : idleAnimationTrigger);
    }
}

void OrientAndAnimateAccordingToMovement::describe(
    engine::TypeBuilder<OrientAndAnimateAccordingToMovement>& type) {
    using T = OrientAndAnimateAccordingToMovement;
    type.field("animator", &T::animator)
        .field("movementAnimationTrigger", &T::movementAnimationTrigger)
        .field("idleAnimationTrigger", &T::idleAnimationTrigger)
        .field("lastPosition", &T::lastPosition)
        .field("moving", &T::moving)
        .field("movingChangeTimestamp", &T::movingChangeTimestamp);
}

}  // namespace posegame
