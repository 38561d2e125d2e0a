#pragma once
// A progress trigger that is in range while the player advances a guide fast: every 0.1 s of
// scaled time it compares the covered fraction (1 - the provider's progress, gathered each
// frame) with the last tick's; more than `maxProgressPerTenthOfSecond` puts it in range, and
// the first slow tick after that sets it out of range 0.75 s later. Only one such reset waits
// at a time; a fast tick that finds it out of range cancels the one waiting. Disabling sets it
// out of range at once. Placed in level templates; main thread, update phase.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "gameplay/progress/ProgressProvider.h"
#include "gameplay/progress/ProgressTrigger.h"

namespace posegame {

class ProgressSpeedTrigger : public ProgressTrigger {
public:
    static constexpr float kTickSeconds = 0.1f;
    static constexpr float kResetDelaySeconds = 0.75f;

    engine::Ref<ProgressProvider> progressProvider;
    /// The covered fraction gathered up to the last tick.
    float lastTickGuideProgress = 0;
    /// The covered fraction gathered frame by frame (movement back subtracts).
    float accumulatedProgress = 0;
    /// The covered fraction in the last frame it changed.
    float lastFrameGuideProgress = 0;
    float maxProgressPerTenthOfSecond = 0;

    void start() override;
    void update() override;
    void onDisable() override { setInRange(false); }
    /// True while a delayed reset waits.
    bool isResetPending() const { return isRoutineRunning(pendingReset_); }

    static void describe(engine::TypeBuilder<ProgressSpeedTrigger>& type);

private:
    engine::Routine tick();
    engine::Routine resetLater();
    void evaluateTick();

    engine::RoutineHandle pendingReset_;
    bool warned_ = false;
};

}  // namespace posegame
