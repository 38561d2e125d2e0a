/*
 * Counts the points flagged as autocompleted on each reading and keeps no state of its own.
 */
#include "gameplay/progress/AutocompletedGuidePointsProgressProvider.h"

#include "gameplay/guidepoints/GuidePoint.h"

namespace posegame {

float AutocompletedGuidePointsProgressProvider::getProgress() {
    // Returning here also keeps the division below away from a zero size.
    if (guidePoints.empty()) {
        warnNotPositive("the number of guidePoints", 0);
        return 1;
    }
    int solved = 0;
    for (const engine::Ref<GuidePoint>& point : guidePoints) {
        if (GuidePoint* target = point.get(); target && target->autocompleted) {
            ++solved;
        }
    }
    // The divisor is the whole list, dead references included: 1 autocompleted point of 4 gives
    // 0.75.
    return 1.0f - static_cast<float>(solved) / static_cast<float>(guidePoints.size());
}

void AutocompletedGuidePointsProgressProvider::describe(
    engine::TypeBuilder<AutocompletedGuidePointsProgressProvider>& type) {
    type.field("guidePoints", &AutocompletedGuidePointsProgressProvider::guidePoints);
}

}  // namespace posegame
