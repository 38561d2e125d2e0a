/*
 * Starts a routine on enable that lets ten frames finish and then asks the guide point to complete
 * itself. The settings are read after the wait, so a change made during those frames still counts.
 */
#include "gameplay/guidepoints/components/AutocompleteGuidePoint.h"

#include "engine/routine/Waits.h"
#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

namespace {

constexpr int kEndsOfFrameToWait = 10;

}  // namespace

void AutocompleteGuidePoint::onEnable() {
    // Without a point no routine is started; the missing reference is reported instead.
    if (!guidePoint) {
        reportMissing(*this, "guidePoint");
        return;
    }
    startRoutine(autocompleteAfterTenEndsOfFrame());
}

engine::Routine AutocompleteGuidePoint::autocompleteAfterTenEndsOfFrame() {
    for (int i = 0; i < kEndsOfFrameToWait; ++i) {
        co_await engine::endOfFrame();
    }
    // The reference is resolved again because the point may have gone during the wait, in which
    // case the routine ends quietly.
    GuidePoint* point = guidePoint.get();
    if (!point) {
        co_return;
    }
    if (afterShortDelay) {
        point->autocompleteAfterShortDelay();
    } else {
        point->autocomplete(duration);
    }
}

void AutocompleteGuidePoint::describe(engine::TypeBuilder<AutocompleteGuidePoint>& type) {
    type.field("guidePoint", &AutocompleteGuidePoint::guidePoint)
        .field("duration", &AutocompleteGuidePoint::duration)
        .field("afterShortDelay", &AutocompleteGuidePoint::afterShortDelay);
}

}  // namespace posegame
