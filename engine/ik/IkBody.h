#pragma once
// A character's full-body IK rig: the bones of a humanoid skeleton, the nine effectors that
// pull them towards goals, the four limb chains, the head mapping and the overall weight.
// Solved by the IkSystem in FramePhase::SolveIk (after animation) while enabled; main thread.
//
// Conventional bone names, found by bindBones below a root (a name may carry a rig prefix
// ending in ':', as in "rig:LeftHand"):
//   pelvis "Hips", spine "Spine", chest "Chest", neck "Neck", head "Head",
//   leftShoulder "LeftShoulder" (the clavicle), leftUpperArm "LeftUpperArm",
//   leftForearm "LeftForearm", leftHand "LeftHand", leftThigh "LeftThigh",
//   leftCalf "LeftCalf", leftFoot "LeftFoot", and the same with "Right".
// Each bone must lie below the one before it in its chain: Hips > Spine > Chest > Neck > Head;
// Chest > Shoulder > UpperArm > Forearm > Hand; Hips > Thigh > Calf > Foot.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/EffectorType.h"
#include "engine/ik/IkAnimatedPose.h"
#include "engine/ik/IkChain.h"
#include "engine/ik/IkEffector.h"
#include "engine/reflect/TypeBuilder.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

class IkBody final : public Component {
public:
    static constexpr int kBoneCount = 19;

    IkBody();
    ~IkBody() override;

    Ref<Transform> pelvis, spine, chest, neck, head;
    Ref<Transform> leftShoulder, leftUpperArm, leftForearm, leftHand;
    Ref<Transform> rightShoulder, rightUpperArm, rightForearm, rightHand;
    Ref<Transform> leftThigh, leftCalf, leftFoot;
    Ref<Transform> rightThigh, rightCalf, rightFoot;

    /// Overall IK weight, 0..1 (clamped when solved): 0 leaves the animated pose exactly,
    /// 1 is the full solve; between, every bone blends between the two.
    float positionWeight = 1;
    /// Head mapping, 0..1: how much the head keeps its animated world rotation while the
    /// body, spine and neck turn under it.
    float maintainHeadRotationWeight = 0;

    IkEffector& effector(EffectorType type);
    const IkEffector& effector(EffectorType type) const;
    IkChain& chain(IkChainType type);
    const IkChain& chain(IkChainType type) const;
    /// The limb an effector belongs to (LeftHand and LeftShoulder: the left arm, RightFoot and
    /// RightThigh: the right leg...); nullptr for Body.
    IkChain* chainOf(EffectorType type);
    /// The bone an effector moves (see IkEffector::bone), nullptr when unbound or destroyed.
    Transform* boneOf(EffectorType type) const;

    /// Binds every bone to the first transform below `root` (depth first) with the bone's
    /// conventional name. Returns whether all were found; each missing one is logged as a
    /// warning and left empty.
    bool bindBones(Transform& root);
    /// The first reason the bones cannot be solved ("bone \"leftForearm\" is missing",
    /// "bone \"leftHand\" is not below \"leftForearm\""), or an empty text when they can.
    std::string checkBones() const;
    /// The bones in the solver's order (pelvis, spine ... rightFoot), nullptr where unbound.
    std::array<Transform*, kBoneCount> bones() const;

    static void describe(TypeBuilder<IkBody>& type);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class IkSolver;

    std::array<std::unique_ptr<IkEffector>, kEffectorTypeCount> effectors_;
    std::array<std::unique_ptr<IkChain>, kIkChainTypeCount> chains_;
    IkAnimatedPose animatedPose_;
    std::string reportedProblem_;  // the bone problem last logged, so it is logged once
};

}  // namespace engine
