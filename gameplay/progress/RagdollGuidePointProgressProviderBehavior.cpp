/*
 * Supplies the defaults that ragdoll providers inherit, taking the hint circle's scale from
 * IKGuidePoint so both kinds of point shrink by the same rule.
 */
#include "gameplay/progress/RagdollGuidePointProgressProviderBehavior.h"

#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/guidepoints/RagdollGuidePoint.h"

namespace posegame {

bool RagdollGuidePointProgressProviderBehavior::canAutocomplete() {
    const RagdollGuidePoint* point = guidePoint.get();
    // Also false while no point is linked.
    return point && !point->isTouchDown;
}

float RagdollGuidePointProgressProviderBehavior::getGuidePointSpriteScaleForProgress(
    float progress) {
    return IKGuidePoint::shrinkingSpriteScale(progress);
}

void RagdollGuidePointProgressProviderBehavior::describe(
    engine::TypeBuilder<RagdollGuidePointProgressProviderBehavior>& type) {
    type.field("guidePoint", &RagdollGuidePointProgressProviderBehavior::guidePoint);
}

}  // namespace posegame
