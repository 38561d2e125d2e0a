#pragma once
// A step in which the player poses characters with guide points: it completes when its
// progress provider reports less than `progressToFinish`, checked every 0.25 s (then again
// after the provider's delay) and at the end of the frame in which the finger lifts (then again
// at the end of the next frame, without the delay). Lives in level templates. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "gameplay/cutscenes/CutScene.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "gameplay/progress/ConditionProgressProvider.h"
#include "gameplay/progress/ProgressProvider.h"

#include <vector>

namespace posegame {

class GuideCutScene : public CutScene {
public:
    /// Seconds between two periodic checks of the progress.
    static constexpr float kCheckInterval = 0.25f;

    /// Set once the step has decided to advance by progress.
    bool levelCompletionTriggered = false;
    engine::Ref<ProgressProvider> progressProvider;
    /// The step completes when the progress is below this (strictly).
    float progressToFinish = 0.2f;
    /// Activated, in order, when the step is created.
    std::vector<engine::Ref<GuidePoint>> guidePointsToActivate;
    /// A finger lifted on a reached goal is tested at once, without the provider's delay.
    bool avoidDelayIfTouchUpAndProgressAchieved = true;
    /// When false the step never advances by progress.
    bool allowAdvanceByProgressProvider = true;
    /// Optional: must also hold for the step to start advancing.
    engine::Ref<ConditionProgressProvider> additionalCompletionCondition;

    /// Creation hook: finds the level, then activates guidePointsToActivate.
    void awake() override;
    /// Start hook: binds the progress bar, listens for touches and starts the periodic check.
    void start() override;
    /// Stops listening for touches and unbinds the progress bar.
    void onDisable() override;

    /// True without an additional condition, else that condition's verdict.
    virtual bool canComplete();
    /// Starts advancing when the progress is below the threshold and canComplete() holds;
    /// `delayBeforeFinish` says whether the provider's delay is waited first.
    void checkLevelCompletion(bool delayBeforeFinish);
    /// The level's touch-toggle listener: a lifted finger is checked at the end of the frame.
    void handleTouchToggled(bool touchDown);

    static void describe(engine::TypeBuilder<GuideCutScene>& type);

private:
    engine::Routine monitorProgress();
    engine::Routine checkAtEndOfFrame();
    engine::Routine doAdvanceCutSceneWithSuccess(bool delayBeforeFinish);
    bool progressBelowThreshold();
    void bindProgressBar(ProgressProvider* provider);

    engine::Connection touchConnection_;
    bool warnedNoLevel_ = false;
};

}  // namespace posegame
