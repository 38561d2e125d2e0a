#pragma once
// The guide point that moves a body's head goal (an IkHeadEffector): the head effector follows
// the dragged control point, and the handle snaps back to the head bone when the finger lifts
// and rides on it when idle. Its progress stays 1. Lives in level templates; bone syncs run at
// the end of the frame. Main thread.

#include "engine/core/Ref.h"
#include "engine/ik/IkHeadEffector.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "gameplay/guidepoints/GuidePoint.h"

namespace posegame {

class IKHeadPoint : public GuidePoint {
public:
    engine::Ref<engine::IkHeadEffector> ik;
    bool movingToBone = false;
    engine::Tween movingToBoneTween;
    bool allowSnapControlPointBackToBoneOnTouchUp = true;

    /// Start hook: after four frames the point moves onto the head bone.
    void start() override;
    void update() override;
    void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                            engine::Vec3 rawWorldPosition) override;
    void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) override;

    /// The control point goes to the head bone.
    void syncControlPointWithBone();

    static void describe(engine::TypeBuilder<IKHeadPoint>& type);

private:
    engine::Transform* headBone() const;
    bool snapsBack() const;
    engine::Routine poseAfterFourFrames();
    engine::Routine snapBackAtEndOfFrame();
    engine::Routine followBoneAtEndOfFrame();
};

}  // namespace posegame
