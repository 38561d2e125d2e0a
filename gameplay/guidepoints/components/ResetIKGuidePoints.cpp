/*
 * Walks the configured list on every enable and resets each point that still exists; empty entries
 * are skipped and an empty list does nothing.
 */
#include "gameplay/guidepoints/components/ResetIKGuidePoints.h"

namespace posegame {

void ResetIKGuidePoints::onEnable() {
    for (const engine::Ref<IKGuidePoint>& entry : guidePoints) {
        if (IKGuidePoint* point = entry.get()) {
            point->reset();
        }
    }
}

void ResetIKGuidePoints::describe(engine::TypeBuilder<ResetIKGuidePoints>& type) {
    type.field("guidePoints", &ResetIKGuidePoints::guidePoints);
}

}  // namespace posegame
