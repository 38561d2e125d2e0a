#pragma once
// One goal of an IkBody: where one of its bones should be (world position and rotation) and
// how strongly (weights, 0 = the animated pose). Owned by its IkBody; hold it through
// Ref<IkEffector>. Main thread; values written in a frame count from the next IK solve.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/EffectorType.h"
#include "engine/ik/IkWeight.h"

namespace engine {

class IkBody;

class IkEffector final : public Object {
public:
    IkEffector(IkBody& body, EffectorType type) : body_(body), type_(type) {}

    EffectorType type() const { return type_; }
    /// The bone this effector moves: the pelvis for Body, the upper arm for a shoulder, the
    /// thigh, hand or foot otherwise; nullptr while the body lacks it. From the end of
    /// FramePhase::SolveIk to the next frame's animation it holds the solved pose.
    Transform* bone() const;

    /// 0..1, clamped (NaN counts as 0).
    float positionWeight() const { return positionWeight_; }
    void setPositionWeight(float weight) { positionWeight_ = clampIkWeight(weight); }
    /// 0..1 (hands, feet and Body only), clamped.
    float rotationWeight() const { return rotationWeight_; }
    void setRotationWeight(float weight) { rotationWeight_ = clampIkWeight(weight); }

    /// While set, each solve first copies the target's world position and rotation into
    /// `position` and `rotation`.
    const Ref<Transform>& target() const { return target_; }
    void setTarget(Ref<Transform> target) { target_ = target; }

    /// The goal in world space. Until written (or followed from a target) it is where the
    /// bone was in the body's first solve, so a weight raised alone leaves the bone in place.
    Vec3 position() const { return position_; }
    void setPosition(Vec3 position);
    Quat rotation() const { return rotation_; }
    void setRotation(Quat rotation);

    /// The goal becomes the bone's current world pose, with these weights (clamped).
    void pinToBone(float positionWeight, float rotationWeight);

private:
    friend class IkSolver;

    /// Before a solve: follows the target, or takes the bone's pose for an unwritten goal.
    void prepareGoal();

    IkBody& body_;
    EffectorType type_;
    float positionWeight_ = 0;
    float rotationWeight_ = 0;
    Ref<Transform> target_;
    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    bool positionWritten_ = false;
    bool rotationWritten_ = false;
};

}  // namespace engine
