#pragma once
// A progress trigger over a provider: in range while the done fraction (1 - progress) lies in
// [`progress`, `progress` + `progressRange`), or outside it with `reverse`. Evaluated each frame
// in which the provider's progress changed, so a provider that stays at 0 from the first frame
// never fires. Main thread.

#include "engine/core/Ref.h"
#include "gameplay/progress/ProgressProvider.h"
#include "gameplay/progress/ProgressTrigger.h"

namespace posegame {

class ProgressProviderTrigger : public ProgressTrigger {
public:
    /// Start of the range, in done units (0 = not started, 1 = solved).
    float progress = 0;
    float progressRange = 1;
    engine::Ref<ProgressProvider> progressProvider;
    /// The provider's progress last evaluated (state).
    float lastFrameGuideProgress = 0;
    bool reverse = false;

    void update() override;

    static void describe(engine::TypeBuilder<ProgressProviderTrigger>& type);
};

}  // namespace posegame
