/*
 * Averages the progress of a set of guide points. awake() settles the set once, from the list
 * given or by a search below the level, and getProgress() polls the live points on each reading.
 */
#include "gameplay/progress/BlendShapeProgressProvider.h"

#include "gameplay/guidepoints/BlendShapeGuidePoint.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformExtensions.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

constexpr int kPointSearchDepth = 15;

}  // namespace

void BlendShapeProgressProvider::awake() {
    // A list filled in advance is kept as it is; the `ignoreProgress` filter applies only to
    // points found by the search.
    if (!points.empty()) {
        return;
    }
    const Level* level = TransformExtensions::findLevelParent(transform());
    if (!level) {
        return;
    }
    std::vector<BlendShapeGuidePoint*> found;
    TransformUtils::findAll<BlendShapeGuidePoint>(&level->transform(), found, kPointSearchDepth,
                                                  false);
    for (BlendShapeGuidePoint* point : found) {
        if (!point->ignoreProgress) {
            points.emplace_back(point);
        }
    }
}

float BlendShapeProgressProvider::getProgress() {
    float sum = 0;
    int count = 0;
    for (const engine::Ref<BlendShapeGuidePoint>& entry : points) {
        if (BlendShapeGuidePoint* point = entry.get()) {
            sum += finiteOrOne(point->getProgress());
            ++count;
        }
    }
    // Only live points are counted, so one at 0.5, one at 1 and a dead reference give 0.75.
    return count == 0 ? 1.0f : sum / static_cast<float>(count);
}

void BlendShapeProgressProvider::describe(engine::TypeBuilder<BlendShapeProgressProvider>& type) {
    type.field("points", &BlendShapeProgressProvider::points);
}

}  // namespace posegame
