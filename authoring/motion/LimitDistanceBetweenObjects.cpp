/*
 * Runs the same distance check from one of three places, chosen by `updateType`: the frame update,
 * the physics step, or a routine started on enabling that waits for the end of the frame. The
 * check compares how far the two objects have moved since the previous tick to decide which one to
 * reposition.
 */
#include "authoring/motion/LimitDistanceBetweenObjects.h"

#include "engine/routine/Waits.h"

namespace posegame {

void LimitDistanceBetweenObjects::onEnable() {
    if (updateType == UpdateType::EndOfFrame) {
        startRoutine(tickAtEndOfFrames());
    }
}

void LimitDistanceBetweenObjects::update() {
    if (updateType == UpdateType::Update) {
        tick();
    }
}

void LimitDistanceBetweenObjects::fixedUpdate() {
    if (updateType == UpdateType::FixedUpdate) {
        tick();
    }
}

engine::Routine LimitDistanceBetweenObjects::tickAtEndOfFrames() {
    while (updateType == UpdateType::EndOfFrame) {
        co_await engine::endOfFrame();
        // The type may have changed during the wait, so it is tested again before the tick.
        if (updateType == UpdateType::EndOfFrame) {
            tick();
        }
    }
}

void LimitDistanceBetweenObjects::tick() {
    engine::Transform* transformA = objectA.get();
    engine::Transform* transformB = objectB.get();
    if (!transformA || !transformB) {
        return;
    }
    const engine::Vec3 a = transformA->position();
    const engine::Vec3 b = transformB->position();
    if (glm::length(b - a) > maxDistance) {
        const float movedA = glm::length(a - lastPositionObjectA);
        const float movedB = glm::length(b - lastPositionObjectB);
        // With a limit of 5, A at 0 and B moved from 5 to 7, true puts B back at 5 and false pulls
        // A to 2. Equal movement picks B.
        const bool moveA = leadingObjectMovesBackToFollowed ? movedA > movedB : movedA < movedB;
        engine::Transform& moved = moveA ? *transformA : *transformB;
        const engine::Vec3 anchor = moveA ? b : a;
        // Points from the anchor to the moved object, which therefore stays on its own side.
        const engine::Vec3 direction = engine::math::normalizedOrZero((moveA ? a : b) - anchor);
        moved.setPosition(anchor + direction * maxDistance);
    }
    lastPositionObjectA = a;
    lastPositionObjectB = b;
}

void LimitDistanceBetweenObjects::describe(engine::TypeBuilder<LimitDistanceBetweenObjects>& type) {
    using T = LimitDistanceBetweenObjects;
    type.field("objectA", &T::objectA)
        .field("objectB", &T::objectB)
        .field("maxDistance", &T::maxDistance)
        .field("lastPositionObjectA", &T::lastPositionObjectA)
        .field("lastPositionObjectB", &T::lastPositionObjectB)
        .field("leadingObjectMovesBackToFollowed", &T::leadingObjectMovesBackToFollowed)
        .field("updateType", &T::updateType);
}

}  // namespace posegame
