/*
 * Works out the gap from the moved object to the target and adds all or part of it to the object's
 * position. `updateType` decides whether `tick()` is called from the frame update, the physics
 * step, or a routine that `onEnable()` starts only if the type is EndOfFrame at that moment.
 */
#include "authoring/motion/SmoothFollowTransform.h"

#include "engine/core/Time.h"
#include "engine/routine/Waits.h"

namespace posegame {

void SmoothFollowTransform::onEnable() {
    if (moveToTargetOnEnable && target) {
        // This jump copies all three axes; the ignore flags apply only in `tick()`.
        moved().setPosition(target->position());
    }
    if (updateType == UpdateType::EndOfFrame) {
        startRoutine(tickAtEndOfFrames());
    }
}

void SmoothFollowTransform::update() {
    if (updateType == UpdateType::Update) {
        tick();
    }
}

void SmoothFollowTransform::fixedUpdate() {
    if (updateType == UpdateType::FixedUpdate) {
        tick();
    }
}

engine::Routine SmoothFollowTransform::tickAtEndOfFrames() {
    while (updateType == UpdateType::EndOfFrame) {
        co_await engine::endOfFrame();
        // The type can change during the wait, and then no tick is made here.
        if (updateType == UpdateType::EndOfFrame) {
            tick();
        }
    }
}

void SmoothFollowTransform::tick() {
    const engine::Transform* followed = target.get();
    if (!followed) {
        return;
    }
    engine::Transform& movedTransform = moved();
    engine::Vec3 gap = followed->position() - movedTransform.position();
    if (ignoreX) {
        gap.x = 0;
    }
    if (ignoreY) {
        gap.y = 0;
    }
    if (ignoreZ) {
        gap.z = 0;
    }
    // Measured after the ignored axes are zeroed, so distance along them does not count towards
    // `distanceRequiredToMove`.
    const float length = glm::length(gap);
    if (length < distanceRequiredToMove) {
        return;
    }
    const float maxStep = maxDistanceMovedPerSecond * time().deltaTime();
    // A gap of 4 with a step limit of 0.5 is scaled by 0.125 and moves 0.5; a gap within the limit
    // is closed in full, without overshoot.
    if (smooth && length > maxStep) {
        gap *= maxStep / length;
    }
    movedTransform.setPosition(movedTransform.position() + gap);
}

engine::Transform& SmoothFollowTransform::moved() const {
    engine::Transform* chosen = optionalMovedObject.get();
    return chosen ? *chosen : transform();
}

void SmoothFollowTransform::describe(engine::TypeBuilder<SmoothFollowTransform>& type) {
    using T = SmoothFollowTransform;
    type.field("optionalMovedObject", &T::optionalMovedObject)
        .field("target", &T::target)
        .field("moveToTargetOnEnable", &T::moveToTargetOnEnable)
        .field("smooth", &T::smooth)
        .field("maxDistanceMovedPerSecond", &T::maxDistanceMovedPerSecond)
        .field("ignoreX", &T::ignoreX)
        .field("ignoreY", &T::ignoreY)
        .field("ignoreZ", &T::ignoreZ)
        .field("distanceRequiredToMove", &T::distanceRequiredToMove)
        .field("updateType", &T::updateType);
}

}  // namespace posegame
