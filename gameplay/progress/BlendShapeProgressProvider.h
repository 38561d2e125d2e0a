#pragma once
// Progress of a blend-shape step: the mean of its blend-shape guide points' progress (1 with
// none). When created with an empty list it takes every counted point of its level. Main thread.

#include "engine/core/Ref.h"
#include "gameplay/progress/ProgressProvider.h"

#include <vector>

namespace posegame {

class BlendShapeGuidePoint;

class BlendShapeProgressProvider : public ProgressProvider {
public:
    std::vector<engine::Ref<BlendShapeGuidePoint>> points;

    /// Creation hook: collects the level's points (depth 15, active, not ignoring progress).
    void awake() override;
    float getProgress() override;

    static void describe(engine::TypeBuilder<BlendShapeProgressProvider>& type);
};

}  // namespace posegame
