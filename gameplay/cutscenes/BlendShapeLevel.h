#pragma once
// The level class of every playable level: the guide points of the level, the current step of
// its chain of cut scenes, the cancelling of overlapping touches (only the touched point
// nearest the finger keeps the touch) and the "finishing" state. The root component of a level
// template; GameManager instantiates it. Main thread.

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "shell/level/Level.h"

#include <string>
#include <vector>

namespace engine {
class IkBody;
}

namespace posegame {

class CutScene;

class BlendShapeLevel : public Level {
public:
    /// Every active guide point under the level; refreshed whenever a step is enabled.
    std::vector<engine::Ref<GuidePoint>> guidePoints;
    /// Shown by the in-level HUD when not empty.
    std::string title;
    bool cancelOverlappingGuide = true;
    /// The step enabled last.
    engine::Ref<CutScene> currentCutScene;
    /// Set from scene events: the level counts as finished from then on.
    bool transitioningToFinish = false;

    /// Creation hook: the base hook, the touch listener, the guide points, and every IK body's
    /// weight held at 0 for two frames.
    void awake() override;
    /// Start hook: collects the guide points when there were none, resets the placement sounds.
    void start() override;
    /// The main camera's framing forgets its targets.
    void onDisable() override;
    void onDestroy() override;

    bool isFinished() override { return transitioningToFinish || finished; }
    /// Records a failure (the completion step will not complete the level afterwards).
    bool finishLevelWithFailure() override;
    /// The HUD hides its continue button.
    void handleFinished() override;

    /// The level ended through finishLevelWithFailure.
    bool endedWithFailure() const { return failed_; }

    void handleCutSceneEnabled(CutScene& cutScene);
    void handleCutSceneDisabled(CutScene& cutScene) {}
    /// The HUD rebuilds its hints for this level; then every active guide point under the level
    /// (depth 15) is collected.
    void updateGuidePoints();
    void setTransitioningToFinish(bool transitioning);
    void setCancelOverlappingTouches(bool cancel) { cancelOverlappingGuide = cancel; }
    /// The level's touch-toggle listener: on a touch down, after the next physics step, only
    /// the touched guide point nearest the finger keeps the touch.
    void handleTouchDown(bool touchDown);

    static void describe(engine::TypeBuilder<BlendShapeLevel>& type);

private:
    void collectGuidePoints(int depth);
    void holdIkWeights();
    engine::Routine restoreIkWeightAfterTwoFrames(engine::Ref<engine::IkBody> body, float weight);
    engine::Routine cancelOverlappingTouchesAfterPhysicsStep();
    void hideHudContinueButton();

    engine::Connection touchConnection_;
    bool failed_ = false;
};

}  // namespace posegame
