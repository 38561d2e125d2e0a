/*
 * Integrates the path length of a moving transform: start() takes the reference position and
 * getProgress() adds the straight step since the last reading.
 */
#include "gameplay/progress/AccumulatedMovementProgressProvider.h"

#include <cmath>

namespace posegame {

void AccumulatedMovementProgressProvider::start() {
    if (const engine::Transform* moved = movedTransform.get()) {
        lastPosition = moved->position();
    }
}

float AccumulatedMovementProgressProvider::getProgress() {
    if (const engine::Transform* moved = movedTransform.get()) {
        engine::Vec3 position = moved->position();
        float step = glm::length(position - lastPosition);
        lastPosition = position;
        // A NaN or infinite step is left out, as it would spoil the sum for good.
        if (std::isfinite(step)) {
            accumulatedDistance += step;
        }
    }
    if (!(requiredDistance > 0)) {
        return 1;
    }
    return finiteOrOne(1.0f - accumulatedDistance / requiredDistance);
}

}  // namespace posegame
