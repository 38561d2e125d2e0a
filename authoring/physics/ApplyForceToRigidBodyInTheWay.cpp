/*
 * Runs a shot timer on the physics step: fixedUpdate adds the step to the accumulated time, tries
 * a shot, then checks whether the effects have been shown long enough. A shot needs a ray hit, a
 * rigid body found from the collider's object upwards, and more accumulated time than the delay.
 * It pushes the body, switches the effects on and stamps the time, which the hiding step then
 * measures against.
 */
#include "authoring/physics/ApplyForceToRigidBodyInTheWay.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "shell/utils/TransformUtils.h"

#include <cmath>

namespace posegame {

void ApplyForceToRigidBodyInTheWay::onEnable() {
    if (DrawLineRendererBetween* line = optionalShotVisualizationEffect.get()) {
        line->from = from;
        line->to = to;
    }
}

void ApplyForceToRigidBodyInTheWay::fixedUpdate() {
    const engine::Transform* start = from.get();
    const engine::Transform* end = to.get();
    // Without both ends the timer stands still and the effects keep their present state.
    if (!start || !end) {
        return;
    }
    // Normalized so that the distance between the ends does not change the strength of the push.
    engine::Vec3 direction = engine::math::normalizedOrZero(end->position() - start->position());
    accumulatedTimeSinceLastShot += time().fixedDeltaTime();
    shoot(start->position(), direction);
    hideEffectsAfterTheirDuration(static_cast<float>(time().fixedTime()));
}

void ApplyForceToRigidBodyInTheWay::shoot(engine::Vec3 origin, engine::Vec3 direction) {
    auto hit = world().service<engine::PhysicsWorld>().raycast(origin, direction, shotMaxDistance);
    if (!hit || !hit->collider) {
        return;
    }
    engine::Rigidbody* body =
        TransformUtils::findParent<engine::Rigidbody>(&hit->collider->transform(), true);
    // Time keeps adding up while no body is hit, so the first one met after a long gap is pushed
    // at once. Keeping the remainder holds the rhythm: with a delay of 0.5 and 1.3 accumulated,
    // 0.3 is carried over and the next shot is due after a little more than 0.2 seconds.
    if (!body || accumulatedTimeSinceLastShot <= delayBetweenShots) {
        return;
    }
    // The remainder modulo a zero delay is undefined: such a delay simply starts
    // again at 0.
    accumulatedTimeSinceLastShot =
        delayBetweenShots > 0 ? std::fmod(accumulatedTimeSinceLastShot, delayBetweenShots) : 0;
    body->addForceAtPosition(direction * forceMagnitude, hit->point, forceMode);
    if (DrawLineRendererBetween* line = optionalShotVisualizationEffect.get()) {
        line->setEnabled(true);
    }
    if (engine::SceneObject* effect = optionalCustomShotVisualizationEffect.get()) {
        effect->setActive(true);
    }
    lastShotTimestamp = static_cast<float>(time().fixedTime());
}

void ApplyForceToRigidBodyInTheWay::hideEffectsAfterTheirDuration(float now) {
    // In the step of a shot the difference is 0, so any duration of zero or more keeps the effects
    // on for at least that step.
    if (now - lastShotTimestamp <= optionalShotEffectDuration) {
        return;
    }
    DrawLineRendererBetween* line = optionalShotVisualizationEffect.get();
    if (line && line->enabled()) {
        line->setEnabled(false);
    }
    engine::SceneObject* effect = optionalCustomShotVisualizationEffect.get();
    if (effect && effect->activeSelf()) {
        effect->setActive(false);
    }
}

void ApplyForceToRigidBodyInTheWay::describe(
    engine::TypeBuilder<ApplyForceToRigidBodyInTheWay>& type) {
    using T = ApplyForceToRigidBodyInTheWay;
    type.field("from", &T::from)
        .field("to", &T::to)
        .field("forceMagnitude", &T::forceMagnitude)
        .field("delayBetweenShots", &T::delayBetweenShots)
        .field("accumulatedTimeSinceLastShot", &T::accumulatedTimeSinceLastShot)
        .field("shotMaxDistance", &T::shotMaxDistance)
        .field("forceMode", &T::forceMode)
        .field("optionalShotVisualizationEffect", &T::optionalShotVisualizationEffect)
        .field("optionalCustomShotVisualizationEffect", &T::optionalCustomShotVisualizationEffect)
        .field("optionalShotEffectDuration", &T::optionalShotEffectDuration)
        .field("lastShotTimestamp", &T::lastShotTimestamp)
        .field("onHitListeners", &T::onHitListeners);
}

}  // namespace posegame
