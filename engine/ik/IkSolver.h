#pragma once
// The full-body solve of one IkBody, run by the IkSystem in FramePhase::SolveIk. Main thread.
//
// Order: the bones go back to the animated pose (IkAnimatedPose); effectors take their goals
// (from targets, or the bone's pose while unwritten); the Body effector moves and turns the
// pelvis; limbs with `pull` that cannot reach their goal drag the pelvis after it; the head
// effector bends spine, chest and neck towards it, and the head keeps its animated rotation
// by the maintain-rotation weight; shoulder and thigh effectors and `reach` move the limb
// roots (an arm's clavicle swings towards its new root); then each limb is solved
// analytically (TwoBoneIk) towards its weighted goal, the hand or foot turned by its rotation
// weight. Every effector weight blends from the animated pose; the overall weight blends the
// whole result. A reachable goal at full weights is met to well under a millimetre.

namespace engine {

class IkBody;
class IkHeadEffector;

class IkSolver {
public:
    /// Solves `body` once, with `head` (may be nullptr) as its head goal. Bones that cannot be
    /// solved (IkBody::checkBones) are logged as an error once and left untouched.
    static void solve(IkBody& body, const IkHeadEffector* head);
};

}  // namespace engine
