#pragma once
// Progress of "keep working the face": the total change of its level's blend-shape lines'
// progress, in either direction, accumulated at each reading against a target amount;
// 1 - accumulated / targetAccumulateProgress, unclamped. Main thread.

#include "engine/core/Ref.h"
#include "gameplay/progress/ProgressProvider.h"

#include <vector>

namespace posegame {

class BlendShapeGuideLine;

class BlendShapeAccumulatedMovementProgressProvider : public ProgressProvider {
public:
    std::vector<engine::Ref<BlendShapeGuideLine>> lines;
    float accumualtedTotalProgress = 0;
    float lastTotalProgressSnapshot = 0;
    float initialAccumulatedProgress = 0;
    float targetAccumulateProgress = 0;

    /// Collects the level's active lines (depth 10) and their progress sum.
    void start() override;
    /// Consumes the change since the last call; a target that is not positive reports 1
    /// (with a warning).
    float getProgress() override;

    static void describe(engine::TypeBuilder<BlendShapeAccumulatedMovementProgressProvider>& type);

private:
    float sumOfLineProgress() const;
};

}  // namespace posegame
