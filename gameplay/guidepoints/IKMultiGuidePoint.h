#pragma once
// A guide point that moves several effectors of one IkBody together from one control point,
// each keeping its offset from the effectors' centre taken at initialisation (end of the
// second frame after start). Progress is the least of the level's IK entries for its effector
// types. Lives in level templates; reach limits run at the end of the frame. Main thread.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ik/EffectorType.h"
#include "engine/ik/IkBody.h"
#include "engine/ik/IkEffector.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "gameplay/progress/IKProgressProvider.h"

#include <vector>

namespace posegame {

class IKMultiGuidePoint : public GuidePoint {
public:
    using EntryList = std::vector<IKProgressProvider::OrientationProgressPtr>;

    engine::Ref<engine::IkBody> ik;
    std::vector<engine::EffectorType> effectorTypes;
    /// One per effector type, filled at start.
    std::vector<engine::Ref<engine::IkEffector>> effectors;
    /// Effector position - centre, one per effector, taken at initialisation.
    std::vector<engine::Vec3> offsets;
    float positionWeight = 1;
    float rotationWeight = 0;
    /// When false each effector keeps its own rotation weight.
    bool setRotationWeight = true;
    float maxEffectorToBoneDistance = 1;
    /// Place the handle at x = 0 (z = 0) when snapping to the animation; either one also keeps
    /// the control point's local z at 0 while dragged.
    bool snapToXAxis = false;
    bool snapToZAxis = false;
    /// Leave that axis of every effector where it is when syncing.
    bool ignoreAxisX = false;
    bool ignoreAxisY = false;
    engine::Vec3 originalPosition{0};
    /// 0 or less: no bound.
    float boundaryRadius = 0;
    bool snapEffectorOrientationToAnimation = true;
    engine::Ease progressEase = engine::Ease::Linear;
    /// One list per effector type and IK provider of the level's IK step.
    std::vector<EntryList> orientationProgresses;

    void start() override;
    /// While autocompleted the handle follows the first effector.
    void update() override;
    float getGuidePointSpriteScaleForProgress(float progress) override;
    float getProgress() override;
    bool autocomplete(float duration) override;
    void fixedUpdate() override;
    engine::Vec3 snapToBounds(engine::Vec3 p) override;
    void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) override;

    /// The entry with the least progress (ties to the later one), or nullptr.
    static IKProgressProvider::OrientationProgressPtr findBestOrientationProgress(
        const EntryList& list);
    void syncEffectorsWithControlPoint();
    void syncEffectorWithControlPoint(engine::IkEffector& effector, engine::Vec3 offset);
    /// The effector's goal goes to its bone's position plus `offset`.
    void snapEffectorToBone(engine::IkEffector& effector, engine::Vec3 offset);
    void syncControlPointWithEffector();

    static void describe(engine::TypeBuilder<IKMultiGuidePoint>& type);

private:
    engine::Routine poseAfterTwoFrames();
    engine::Routine searchEntriesAtEndOfFourthFrame();
    engine::Routine limitReachAtEndOfFrame();
    void applyPose();
    void findEntries();
    void applyReachLimits();

    int reachLimitFrame_ = -1;  // the frame whose reach limits are already scheduled
};

}  // namespace posegame
