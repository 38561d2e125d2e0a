/*
 * Turns the distance between two transforms into progress that falls from 1 to 0. start takes a
 * provisional start distance and launches a routine that replaces it once the scene has settled;
 * getProgress divides the current distance by whichever is stored.
 */
#include "gameplay/progress/VicinityProgressProvider.h"

#include "engine/routine/Waits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace posegame {

float VicinityProgressProvider::distance() const {
    const engine::Transform* goal = target.get();
    const engine::Transform* moved = movedObject.get();
    if (!goal || !moved) {
        // NaN marks a missing transform, since 0 and negative results are valid distances here.
        return std::numeric_limits<float>::quiet_NaN();
    }
    engine::Vec3 difference = goal->position() - moved->position();
    if (ignoreXAxisDistance) {
        difference.x = 0;
    }
    if (ignoreYAxisDistance) {
        difference.y = 0;
    }
    if (ignoreZAxisDistance) {
        difference.z = 0;
    }
    // Negative inside the leniency, which getProgress turns into 0.
    return glm::length(difference) - leniencyDistance;
}

void VicinityProgressProvider::start() {
    // Gives getProgress a divisor for the frames before the routine finishes.
    originalDistanceFromTarget = distance();
    startRoutine(settleStartDistance());
}

engine::Routine VicinityProgressProvider::settleStartDistance() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    originalDistanceFromTarget = distance();
    if (leniencyDistance > 0) {
        // distance() has already taken the leniency off once. Starting 5 away with leniency 0.5
        // stores 4.5 - 0.5 = 4; at 2.5 away progress is 2 / 4 = 0.5.
        originalDistanceFromTarget -= leniencyDistance;
    }
    if (maxOriginalDistanceFromTarget > 0) {
        // With a cap of 2, progress stays at 1 until the distance drops below 2.
        originalDistanceFromTarget =
            std::min(maxOriginalDistanceFromTarget, originalDistanceFromTarget);
    }
}

float VicinityProgressProvider::getProgress() {
    float current = distance();
    if (std::isnan(current)) {
        return 1;
    }
    // Starting 0.8 away with leniency 0.5 stores 0.3 - 0.5 = -0.2, so progress is 1 there and 0
    // from 0.5 inward.
    if (!(originalDistanceFromTarget > 0)) {
        // Nothing to divide by: the goal is met only within the leniency.
        return current <= 0 ? 0.0f : 1.0f;
    }
    return finiteOrOne(engine::math::clamp01(current / originalDistanceFromTarget));
}

engine::Vec3 VicinityProgressProvider::getTargetPosition() const {
    const engine::Transform* goal = target.get();
    const engine::Transform* moved = movedObject.get();
    if (!goal) {
        // The origin stands for "no target", so callers need to check `target` themselves.
        return engine::Vec3(0);
    }
    engine::Vec3 position = goal->position();
    if (moved) {
        engine::Vec3 own = moved->position();
        if (ignoreXAxisDistance) {
            position.x = own.x;
        }
        if (ignoreYAxisDistance) {
            position.y = own.y;
        }
        if (ignoreZAxisDistance) {
            position.z = own.z;
        }
    }
    return position;
}

void VicinityProgressProvider::describe(engine::TypeBuilder<VicinityProgressProvider>& type) {
    using P = VicinityProgressProvider;
    type.field("originalDistanceFromTarget", &P::originalDistanceFromTarget)
        .field("target", &P::target)
        .field("movedObject", &P::movedObject)
        .field("ignoreXAxisDistance", &P::ignoreXAxisDistance)
        .field("ignoreYAxisDistance", &P::ignoreYAxisDistance)
        .field("ignoreZAxisDistance", &P::ignoreZAxisDistance)
        .field("leniencyDistance", &P::leniencyDistance)
        .field("maxOriginalDistanceFromTarget", &P::maxOriginalDistanceFromTarget);
}

}  // namespace posegame
