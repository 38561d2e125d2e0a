#pragma once
// One limb of an IkBody (an arm or a leg) and how the full-body solve may move it: `pull`
// drags the body after an unreachable goal, `reach` lets the limb's root move towards it, and
// a bend goal turns the elbow or knee. Owned by its IkBody; hold it through Ref<IkChain>.
// Main thread; values written in a frame count from the next IK solve.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/IkWeight.h"

#include <cstdint>

namespace engine {

enum class IkChainType : uint8_t { LeftArm = 0, RightArm = 1, LeftLeg = 2, RightLeg = 3 };

inline constexpr int kIkChainTypeCount = 4;

class IkChain final : public Object {
public:
    explicit IkChain(IkChainType type) : type_(type) {}

    IkChainType type() const { return type_; }

    /// 0..1: the share of the distance a limb falls short of its goal by that its root moves
    /// after the goal (an arm's clavicle swings, a leg's hip shifts). Clamped; NaN counts as 0.
    float reach() const { return reach_; }
    void setReach(float reach) { reach_ = clampIkWeight(reach); }
    /// 0..1: the share of that shortfall by which the limb drags the whole body (the pelvis)
    /// after its goal; limbs pulling at once share the move. Clamped; NaN counts as 0.
    float pull() const { return pull_; }
    void setPull(float pull) { pull_ = clampIkWeight(pull); }

    /// A transform the elbow or knee turns towards; empty: the bend of the animated pose, or
    /// for a straight limb the natural one (elbows back and out, knees forward).
    const Ref<Transform>& bendGoal() const { return bendGoal_; }
    void setBendGoal(Ref<Transform> goal) { bendGoal_ = goal; }
    /// 0..1: how far the bend turns from the animated one to the bend goal. Clamped.
    float bendGoalWeight() const { return bendGoalWeight_; }
    void setBendGoalWeight(float weight) { bendGoalWeight_ = clampIkWeight(weight); }

private:
    IkChainType type_;
    float reach_ = 0;
    float pull_ = 0;
    Ref<Transform> bendGoal_;
    float bendGoalWeight_ = 1;
};

}  // namespace engine
