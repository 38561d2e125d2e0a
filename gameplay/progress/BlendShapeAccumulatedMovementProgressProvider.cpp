/*
 * Turns changes in the summed progress of a level's lines into one growing amount. start()
 * collects the lines and takes the baseline; each getProgress() then adds the distance of the sum
 * from the last snapshot and moves the snapshot on.
 */
#include "gameplay/progress/BlendShapeAccumulatedMovementProgressProvider.h"

#include "gameplay/guidepoints/BlendShapeGuideLine.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformExtensions.h"
#include "shell/utils/TransformUtils.h"

#include <cmath>

namespace posegame {

namespace {

constexpr int kLineSearchDepth = 10;

}  // namespace

void BlendShapeAccumulatedMovementProgressProvider::start() {
    if (const Level* level = TransformExtensions::findLevelParent(transform())) {
        std::vector<BlendShapeGuideLine*> found;
        TransformUtils::findAll<BlendShapeGuideLine>(&level->transform(), found, kLineSearchDepth,
                                                     false);
        lines.assign(found.begin(), found.end());
    }
    // Summed after the lines are collected, so with the field at 0 beforehand, progress the lines
    // already have does not count as change.
    initialAccumulatedProgress += sumOfLineProgress();
    lastTotalProgressSnapshot = initialAccumulatedProgress;
}

float BlendShapeAccumulatedMovementProgressProvider::sumOfLineProgress() const {
    float sum = 0;
    for (const engine::Ref<BlendShapeGuideLine>& entry : lines) {
        if (const BlendShapeGuideLine* line = entry.get()) {
            sum += line->progress;
        }
    }
    return sum;
}

float BlendShapeAccumulatedMovementProgressProvider::getProgress() {
    float sum = sumOfLineProgress();
    // Only the total is compared: sums of 0.25, 0.75 and 0.5 add 0.5 and then 0.25, while one line
    // rising as another falls equally adds nothing.
    float change = std::abs(sum - lastTotalProgressSnapshot);
    // On a non-finite change the snapshot stays too, so the next finite sum is measured from the
    // last good one.
    if (std::isfinite(change)) {
        accumualtedTotalProgress += change;
        lastTotalProgressSnapshot = sum;
    }
    // Written as a negation so that a NaN target also ends here.
    if (!(targetAccumulateProgress > 0)) {
        warnNotPositive("targetAccumulateProgress", targetAccumulateProgress);
        return 1;
    }
    return finiteOrOne(1.0f - accumualtedTotalProgress / targetAccumulateProgress);
}

void BlendShapeAccumulatedMovementProgressProvider::describe(
    engine::TypeBuilder<BlendShapeAccumulatedMovementProgressProvider>& type) {
    using P = BlendShapeAccumulatedMovementProgressProvider;
    type.field("lines", &P::lines)
        .field("accumualtedTotalProgress", &P::accumualtedTotalProgress)
        .field("lastTotalProgressSnapshot", &P::lastTotalProgressSnapshot)
        .field("initialAccumulatedProgress", &P::initialAccumulatedProgress)
        .field("targetAccumulateProgress", &P::targetAccumulateProgress);
}

}  // namespace posegame
