#pragma once
// The guide point that drives one effector of a character's IkBody: the effector follows the
// control point while dragged, the handle stays within reach of its bone and of a boundary
// sphere, snaps back to the bone when the finger lifts, and rides on the animated bone when
// idle. Its progress comes from the IK progress entries of the level's IK step (found at the
// end of the fourth frame after start); autocompletion tweens the effector onto the best
// entry's target. Lives in level templates; end-of-frame work runs after the IK solve.
// Main thread.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ik/EffectorType.h"
#include "engine/ik/IkBody.h"
#include "engine/ik/IkEffector.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "gameplay/progress/IKProgressProvider.h"

#include <vector>

namespace posegame {

class AccumulatedMovementProgressProvider;
class ProgressProvider;

class IKGuidePoint : public GuidePoint {
public:
    engine::Ref<engine::IkBody> ik;
    engine::EffectorType effectorType = engine::EffectorType::Body;
    /// The driven effector, looked up at start.
    engine::Ref<engine::IkEffector> effector;
    /// Weights given to the effector when it is pinned to its bone.
    float positionWeight = 1;
    float rotationWeight = 0;
    /// Added to the bone position when the point snaps to the animation pose.
    engine::Vec3 positionOffset{0};
    /// Euler angles multiplied onto the control point's rotation for the effector (0: none).
    engine::Vec3 rotationOffset{0};
    /// Effector position = control point position + this.
    engine::Vec3 effectorPositionOffset{0};
    /// How far (world units) the control point may lead the bone while dragged.
    float maxEffectorToBoneDistance = 1;
    /// Centre of the boundary sphere, set at initialisation.
    engine::Vec3 originalPosition{0};
    /// 0 or less: no bound.
    float boundaryRadius = 0;
    bool snapEffectorOrientationToAnimation = true;
    bool snapEffectorRotationToAnimation = false;
    std::vector<IKProgressProvider::OrientationProgressPtr> orientationProgresses;
    bool syncEffectorWithControlPointOnUpdate = false;
    /// A touch further than this from the control point is not taken; 0 or less takes all.
    float touchDistanceToPointToMove = 0;
    /// Replaces the point's own progress when present.
    engine::Ref<AccumulatedMovementProgressProvider> progresProvider;
    engine::Ease progressEase = engine::Ease::Linear;
    bool snapToSolutionOnAutocomplete = true;
    bool ignoreOriginalPositionY = false;
    /// The easing distance (world units); see getProgress.
    float maxDistanceToTargetToPerformProgressEasing = 0;
    bool movingToBone = false;
    engine::Tween movingToBoneTween;
    bool allowSnapControlPointBackToBoneOnTouchUp = true;
    bool allowSnapControlPointBackEvenWhenSyncUpdate = false;
    /// Control point position - touch position at the last toggle.
    engine::Vec3 deltaTouchStartPositionToControlPoint{0};
    bool forceSnapControlPointBackToBoneOnInitialization = false;

    void start() override;
    /// Per-frame hook: follows the effector, syncs it, or rides on the bone.
    void update() override;
    float getGuidePointSpriteScaleForProgress(float progress) override;
    /// The least entry progress (eased); the accumulated-movement provider's when set.
    float getProgress() override;
    bool autocomplete(float duration) override;
    void fixedUpdate() override;
    void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                            engine::Vec3 rawWorldPosition) override;
    engine::Vec3 snapToBounds(engine::Vec3 p) override;
    void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) override;

    /// Initialises at the end of the second frame from now and pins the effector to its bone.
    void poseToAnimation();
    void setBoundaryRadius(float radius) { boundaryRadius = radius; }
    /// Looks the entries up again at the end of the fourth frame from now.
    void refreshProgressOrientations();
    /// The entry with the least progress (ties to the later one), or nullptr.
    IKProgressProvider::OrientationProgressPtr findBestOrientationProgress();
    /// The best entry's target, or zero.
    engine::Vec3 getTargetPosition();
    /// Back to not initialised and not autocompleted; entries and initialisation follow.
    void reset();
    void syncEffectorWithControlPoint();
    void syncControlPointWithEffector();
    void moveOriginalPosition(engine::Vec3 by) { originalPosition += by; }
    void setOriginalPosition(engine::Vec3 position) { originalPosition = position; }
    void cancelMovingToBone();
    bool isSyncingEffectorInUpdate() const;
    /// The effector's goal takes its bone's world pose.
    void snapEffectorToBone();
    /// The control point goes to the bone, less the effector offset.
    void syncControlPointWithBone();
    /// InSine easing within 1.5 world units of the target.
    void makeEasy();

    /// The hint circle's scale: shrinking from 1 towards 0.65 below progress 0.25.
    static float shrinkingSpriteScale(float progress);
    /// The progress provider of the first active IK step below the point's level, or nullptr.
    static ProgressProvider* findStepProgressProvider(const engine::Transform& point);

    static void describe(engine::TypeBuilder<IKGuidePoint>& type);

protected:
    engine::Transform* bone() const;

private:
    engine::Routine poseAfterTwoFrames();
    engine::Routine searchEntriesAtEndOfFourthFrame();
    engine::Routine resetOverFrames();
    engine::Routine snapBackAtEndOfFrame(float duration);
    engine::Routine limitReachAtEndOfFrame();
    engine::Routine followBoneAtEndOfFrame();
    void applyPose();
    void findEntries();
    void applyReachLimit();
    void applyEasierGame();

    int reachLimitFrame_ = -1;  // the frame whose reach limit is already scheduled
};

}  // namespace posegame
