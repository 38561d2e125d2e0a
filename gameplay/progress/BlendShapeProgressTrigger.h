#pragma once
// A progress trigger over one blend-shape guide line: in range while the line's ratio (-1..1)
// lies within `variance` of `progress`. Evaluated each frame in which the ratio changed.
// Main thread.

#include "engine/core/Ref.h"
#include "gameplay/progress/ProgressTrigger.h"

namespace posegame {

class BlendShapeGuideLine;

class BlendShapeProgressTrigger : public ProgressTrigger {
public:
    /// Centre of the range, in ratio units.
    float progress = 0;
    float variance = 0;
    engine::Ref<BlendShapeGuideLine> blendShapeGuide;
    /// The ratio last evaluated (state).
    float lastFrameGuideProgress = 0;

    void update() override;

    static void describe(engine::TypeBuilder<BlendShapeProgressTrigger>& type);
};

}  // namespace posegame
