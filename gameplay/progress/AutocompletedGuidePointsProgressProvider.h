#pragma once
// Progress as the share of listed guide points not yet solved automatically:
// 1 - autocompleted / count. Main thread.

#include "engine/core/Ref.h"
#include "gameplay/progress/CompositeProgressProvider.h"

#include <vector>

namespace posegame {

class GuidePoint;

class AutocompletedGuidePointsProgressProvider : public CompositeProgressProvider {
public:
    std::vector<engine::Ref<GuidePoint>> guidePoints;

    /// An empty list has nothing to solve and reports 1 (with a warning).
    float getProgress() override;

    static void describe(engine::TypeBuilder<AutocompletedGuidePointsProgressProvider>& type);
};

}  // namespace posegame
