/*
 * Measures how far an object still is from a line on one axis. start() launches a routine that
 * records the start distance after a few frames; from then on each reading returns the stored
 * value and requests at most one evaluation per frame, which replaces it at the end of that frame.
 */
#include "gameplay/progress/CrossLineProgressProvider.h"

#include "engine/core/Time.h"
#include "engine/routine/Waits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace posegame {

namespace {

constexpr int kStartUpFrames = 4;

}  // namespace

float CrossLineProgressProvider::coordinate(const engine::Ref<engine::Transform>& source) const {
    const engine::Transform* object = source.get();
    if (!object) {
        // NaN marks a missing object: comparisons with it are false, so evaluate() never takes it
        // as crossed and ends at 1.
        return std::numeric_limits<float>::quiet_NaN();
    }
    return object->position()[static_cast<int>(axis)];
}

void CrossLineProgressProvider::start() {
    threshold = coordinate(targetPoint);
    lastProgress = 1;
    startRoutine(measureStartDistance());
}

engine::Routine CrossLineProgressProvider::measureStartDistance() {
    for (int frame = 0; frame < kStartUpFrames; ++frame) {
        co_await engine::endOfFrame();
    }
    // The sign is kept here; evaluate() drops it by taking the absolute value of the ratio.
    originalDistanceBetweenMovedObjectAndTargetAxisPoint = threshold - coordinate(movedObject);
    initialized = true;
}

float CrossLineProgressProvider::getProgress() {
    // Taken before the evaluation is requested, so the result does not depend on when the routine
    // first runs.
    float answer = lastProgress;
    int frame = time().frameCount();
    // Several readers in one frame share one evaluation, and while the object is inactive the last
    // value stands.
    if (evaluationFrame_ != frame && sceneObject().activeInHierarchy()) {
        evaluationFrame_ = frame;
        startRoutine(evaluateAtEndOfFrame());
    }
    return finiteOrOne(answer);
}

engine::Routine CrossLineProgressProvider::evaluateAtEndOfFrame() {
    co_await engine::endOfFrame();
    evaluate();
}

void CrossLineProgressProvider::evaluate() {
    if (!initialized) {
        lastProgress = 1;
        return;
    }
    // Read again each time, so the line may move; the start distance stays as first measured.
    threshold = coordinate(targetPoint);
    float moved = coordinate(movedObject);
    bool crossed = mustBeGreaterThan ? moved > threshold : moved < threshold;
    float original = originalDistanceBetweenMovedObjectAndTargetAxisPoint;
    if (crossed) {
        lastProgress = 0;
    } else if (original == 0 || !std::isfinite(original)) {
        lastProgress = 1;  // started on the line: no distance to measure against
    } else {
        // With the line at 5 and a start at 1 the distance is 4: at 3 the result is 0.5, and at -3
        // the ratio of 2 is capped at 1.
        lastProgress = std::min(std::abs((threshold - moved) / original), 1.0f);
    }
    // A NaN coordinate gets through std::min, which returns its first argument when the comparison
    // is false.
    if (std::isnan(lastProgress)) {
        lastProgress = 1;
    }
}

void CrossLineProgressProvider::describe(engine::TypeBuilder<CrossLineProgressProvider>& type) {
    using P = CrossLineProgressProvider;
    type.field("targetPoint", &P::targetPoint)
        .field("mustBeGreaterThan", &P::mustBeGreaterThan)
        .field("movedObject", &P::movedObject)
        .field("axis", &P::axis)
        .field("threshold", &P::threshold)
        .field("originalDistanceBetweenMovedObjectAndTargetAxisPoint",
               &P::originalDistanceBetweenMovedObjectAndTargetAxisPoint)
        .field("lastProgress", &P::lastProgress)
        .field("initialized", &P::initialized);
}

}  // namespace posegame
