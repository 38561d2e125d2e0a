#pragma once
// A guide point whose control point moves inside a box and drives the blend-shape lines below
// it; this holds what the progress providers read (its progress through GuidePoint and whether
// it counts for the blend-shape provider). Main thread.

#include "gameplay/guidepoints/GuidePoint.h"

namespace posegame {

class BlendShapeGuidePoint : public GuidePoint {
public:
    /// The blend-shape progress provider leaves this point out.
    bool ignoreProgress = false;

    /// The hint circle grows from 0.9 at the goal to 1 far away.
    float getGuidePointSpriteScaleForProgress(float progress) override {
        return 0.9f + 0.1f * progress;
    }

    static void describe(engine::TypeBuilder<BlendShapeGuidePoint>& type) {
        type.field("ignoreProgress", &BlendShapeGuidePoint::ignoreProgress);
    }
};

}  // namespace posegame
