/*
 * Records the target's height over the midpoint at start, then in each update writes the
 * midpoint's x and z and a corrected height to the target. Both steps do nothing unless all three
 * references are set, so a start without them leaves the recorded fields as they were.
 */
#include "authoring/motion/KeepTransformBetweenTwoTransforms.h"

#include "engine/core/Time.h"

namespace posegame {

engine::Vec3 KeepTransformBetweenTwoTransforms::midpoint() const {
    const engine::Vec3 a = betweenA->position();
    return a + (betweenB->position() - a) * 0.5f;
}

void KeepTransformBetweenTwoTransforms::start() {
    if (!ready()) {
        return;
    }
    originalPosition = target->position();
    originalAveragePosition = midpoint();
    originalDistanceToAverage = originalPosition.y - originalAveragePosition.y;
}

void KeepTransformBetweenTwoTransforms::update() {
    if (!ready()) {
        return;
    }
    const engine::Vec3 middle = midpoint();
    float height = target->position().y;
    if (verticalAdjustmentEnabled) {
        float offset = height - middle.y;
        // A target that is too high snaps down: with a recorded height of 2, a midpoint falling
        // from y 1 to 0 and the target at 3, the offset 3 is cut to 2.
        if (originalDistanceToAverage < offset) {
            offset = originalDistanceToAverage;
        } else if (originalDistanceToAverage > offset) {
            // One that is too low climbs instead: at scale 0.1 a frame of 0.5 s raises the offset
            // by at most 0.05.
            offset = engine::math::moveTowards(offset, originalDistanceToAverage,
                                               time().deltaTime() * maxVerticalMovementScale);
        }
        height = middle.y + offset;
    }
    target->setPosition({middle.x, height, middle.z});
}

void KeepTransformBetweenTwoTransforms::describe(
    engine::TypeBuilder<KeepTransformBetweenTwoTransforms>& type) {
    using T = KeepTransformBetweenTwoTransforms;
    type.field("target", &T::target)
        .field("betweenA", &T::betweenA)
        .field("betweenB", &T::betweenB)
        .field("maxVerticalMovementScale", &T::maxVerticalMovementScale)
        .field("originalDistanceToAverage", &T::originalDistanceToAverage)
        .field("originalPosition", &T::originalPosition)
        .field("originalAveragePosition", &T::originalAveragePosition)
        .field("verticalAdjustmentEnabled", &T::verticalAdjustmentEnabled);
}

}  // namespace posegame
