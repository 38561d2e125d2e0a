/*
 * Watches one line's ratio each frame and passes the result of the range test to setInRange().
 */
#include "gameplay/progress/BlendShapeProgressTrigger.h"

#include "gameplay/guidepoints/BlendShapeGuideLine.h"

namespace posegame {

void BlendShapeProgressTrigger::update() {
    const BlendShapeGuideLine* line = blendShapeGuide.get();
    // A ratio equal to the stored one, 0 by default, is not evaluated until it changes.
    if (!line || line->ratio == lastFrameGuideProgress) {
        return;
    }
    float r = line->ratio;
    lastFrameGuideProgress = r;
    // Both ends belong to the range: progress 0.5 with variance 0.25 accepts 0.25 to 0.75.
    setInRange(progress - variance <= r && r <= progress + variance);
}

void BlendShapeProgressTrigger::describe(engine::TypeBuilder<BlendShapeProgressTrigger>& type) {
    type.field("progress", &BlendShapeProgressTrigger::progress)
        .field("variance", &BlendShapeProgressTrigger::variance)
        .field("blendShapeGuide", &BlendShapeProgressTrigger::blendShapeGuide)
        .field("lastFrameGuideProgress", &BlendShapeProgressTrigger::lastFrameGuideProgress);
}

}  // namespace posegame
