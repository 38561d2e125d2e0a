/*
 * Checks the poses the IK solver produces for limbs, body, shoulders, thighs and head. A typical
 * test aims one or more effectors, solves, and measures the bones' world positions or rotations.
 * The rule behind many of the tests is that each solve starts from the animated pose and not from
 * the previous result, so one test can change a weight and solve again without resetting the
 * character. Goals do persist between solves, which is why loops over several cases set the weight
 * back to zero.
 */
#include "engine/ik/IkSolver.h"

#include "engine/core/Behaviour.h"
#include "engine/ik/IkHeadEffector.h"
#include "tests/engine/ik/IkTestSupport.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using E = EffectorType;
using C = IkChainType;

// Describes a limb by its end effector, its three joints from root to end, and its chain. The
// joints are pointers to members of IkBody, so one constant table serves the new character that
// each test gets.
struct LimbBones {
    E end;
    Ref<Transform> IkBody::*upper;
    Ref<Transform> IkBody::*middle;
    Ref<Transform> IkBody::*last;
    C chain;
};

const LimbBones kLimbs[] = {
    {E::LeftHand, &IkBody::leftUpperArm, &IkBody::leftForearm, &IkBody::leftHand, C::LeftArm},
    {E::RightHand, &IkBody::rightUpperArm, &IkBody::rightForearm, &IkBody::rightHand, C::RightArm},
    {E::LeftFoot, &IkBody::leftThigh, &IkBody::leftCalf, &IkBody::leftFoot, C::LeftLeg},
    {E::RightFoot, &IkBody::rightThigh, &IkBody::rightCalf, &IkBody::rightFoot, C::RightLeg},
};

// Accepts only hands and feet; a shoulder, thigh or body effector has no entry in the table and
// throws, as there is no limb to refer to.
const LimbBones& limbOf(E end) {
    for (const LimbBones& limb : kLimbs) {
        if (limb.end == end) {
            return limb;
        }
    }
    throw std::logic_error("not a limb end");
}

class IkSolverTest : public IkTest {
protected:
    // Dereferences the Ref directly, so the bone must be bound and alive.
    Transform& bone(Ref<Transform> IkBody::*member) { return *(ik.*member); }
    Vec3 position(Ref<Transform> IkBody::*member) { return bone(member).position(); }
    // A straight world-space distance, which equals a bone's length only when the two joints are
    // neighbours.
    float length(Ref<Transform> IkBody::*from, Ref<Transform> IkBody::*to) {
        return glm::distance(position(from), position(to));
    }
    /// The middle joint's offset across the line from the limb's root to its end.
    Vec3 bendOf(const LimbBones& limb) {
        Vec3 root = position(limb.upper);
        Vec3 axis = glm::normalize(position(limb.last) - root);
        Vec3 joint = position(limb.middle) - root;
        // Removing the part along the axis leaves the sideways offset. With the root at the
        // origin, the end at (0, -1, 0) and the joint at (0, -0.5, 0.1), the dot product is 0.5
        // and the result is (0, 0, 0.1). A straight limb gives nearly zero, which has no usable
        // direction.
        return joint - axis * glm::dot(joint, axis);
    }
};

// A target per limb inside its reach, in front, above, across, behind and near the root.
TEST_F(IkSolverTest, EachLimbReachesReachableTargetsAndKeepsItsBoneLengths) {
    struct Case {
        E end;
        Vec3 target;
    };
    const Case cases[] = {
        {E::LeftHand, {-0.3f, 1.2f, 0.3f}},    {E::LeftHand, {-0.17f, 1.85f, 0.1f}},
        {E::LeftHand, {0.1f, 1.3f, 0.3f}},     {E::LeftHand, {-0.45f, 1.1f, -0.1f}},
        {E::LeftHand, {-0.2f, 1.4f, 0.15f}},   {E::RightHand, {0.3f, 1.2f, 0.3f}},
        {E::RightHand, {0.4f, 1.7f, -0.2f}},   {E::RightHand, {-0.1f, 1.1f, 0.25f}},
        {E::LeftFoot, {-0.09f, 0.3f, 0.3f}},   {E::LeftFoot, {-0.3f, 0.2f, 0.1f}},
        {E::LeftFoot, {-0.09f, 0.5f, -0.3f}},  {E::LeftFoot, {-0.09f, 0.85f, 0.6f}},
        {E::RightFoot, {0.25f, 0.15f, -0.2f}}, {E::RightFoot, {0.0f, 0.6f, 0.4f}},
    };
    for (const Case& c : cases) {
        const LimbBones& limb = limbOf(c.end);
        SCOPED_TRACE(::testing::Message() << "effector " << static_cast<int>(c.end) << " target "
                                          << c.target.x << "," << c.target.y << "," << c.target.z);
        // Measured before the solve, so the checks below catch a solver that reaches the target by
        // stretching bones.
        float upper = length(limb.upper, limb.middle);
        float lower = length(limb.middle, limb.last);
        aim(c.end, c.target);

        solve();

        EXPECT_LT(glm::distance(position(limb.last), c.target), 1e-3f);
        EXPECT_NEAR(length(limb.upper, limb.middle), upper, 1e-4f);
        EXPECT_NEAR(length(limb.middle, limb.last), lower, 1e-4f);
        // Releases this goal; otherwise it would still act while a later case solves another limb.
        effector(c.end).setPositionWeight(0);
    }
}

TEST_F(IkSolverTest, AnUnreachableTargetStretchesTheLimbStraightTowardsIt) {
    Vec3 root = position(&IkBody::leftUpperArm);
    Vec3 pelvis = position(&IkBody::pelvis);
    // Two units from the shoulder, well beyond the arm's length.
    Vec3 target = root + glm::normalize(Vec3(-0.3f, -0.2f, 1)) * 2.0f;
    aim(E::LeftHand, target);

    solve();

    Vec3 toTarget = glm::normalize(target - root);
    // A dot product above 0.9999 allows less than one degree of deviation. Elbow and hand both
    // pass this test only if the arm is straight and points at the target.
    EXPECT_GT(glm::dot(glm::normalize(position(&IkBody::leftForearm) - root), toTarget), 0.9999f);
    Vec3 hand = position(&IkBody::leftHand);
    EXPECT_GT(glm::dot(glm::normalize(hand - root), toTarget), 0.9999f);
    EXPECT_NEAR(glm::distance(hand, root),
                HumanoidSkeleton::kUpperArmLength + HumanoidSkeleton::kForearmLength, 1e-4f);
    EXPECT_EQ(position(&IkBody::pelvis), pelvis);  // no pull by default
}

TEST_F(IkSolverTest, PullDragsTheBodyAfterAnUnreachableTarget) {
    Vec3 pelvis = position(&IkBody::pelvis);
    Vec3 target{-1.5f, 1.4f, 0.5f};
    aim(E::LeftHand, target);

    ik.chain(C::LeftArm).setPull(1);
    solve();
    // With full pull the body moves until the hand arrives, although the arm alone is too short.
    EXPECT_LT(glm::distance(position(&IkBody::leftHand), target), 1e-3f);
    Vec3 moved = position(&IkBody::pelvis) - pelvis;
    EXPECT_GT(glm::dot(moved, glm::normalize(target - pelvis)), 0.5f);

    ik.chain(C::LeftArm).setPull(0.5f);
    solve();
    // Both displacements are measured from the animated pelvis. Half the pull gives half the
    // movement only because the second solve does not start from the first one's result.
    EXPECT_NEAR(glm::length(position(&IkBody::pelvis) - pelvis), glm::length(moved) * 0.5f, 1e-4f);
}

TEST_F(IkSolverTest, ReachMovesTheLimbRootAndSwingsTheClavicle) {
    Vec3 target{-1.2f, 1.5f, 0.2f};
    aim(E::LeftHand, target);
    Quat clavicle = ik.leftShoulder->rotation();

    ik.chain(C::LeftArm).setReach(1);
    solve();

    EXPECT_LT(glm::distance(position(&IkBody::leftHand), target), 1e-3f);
    // The clavicle has to turn along with the limb's root, while the length check below shows that
    // the upper arm was not stretched to cover the distance.
    EXPECT_GT(math::angle(ik.leftShoulder->rotation(), clavicle), 1.0f);
    EXPECT_NEAR(length(&IkBody::leftUpperArm, &IkBody::leftForearm),
                HumanoidSkeleton::kUpperArmLength, 1e-4f);
}

TEST_F(IkSolverTest, ElbowsBendBackAndOutAndKneesForward) {
    struct Case {
        E end;
        Vec3 target;
        // A rough direction, not an exact one: the check accepts a bend within about 72 degrees of
        // it, the angle whose cosine is 0.3.
        Vec3 bendSide;
    };
    const Case cases[] = {
        {E::LeftHand, {-0.25f, 1.3f, 0.3f}, {-1, 0, -1}},
        {E::RightHand, {0.25f, 1.3f, 0.3f}, {1, 0, -1}},
        {E::RightHand, {0.3f, 1.8f, 0.0f}, {1, 0, -1}},
        {E::LeftFoot, {-0.09f, 0.4f, 0.2f}, {0, 0, 1}},
        {E::RightFoot, {0.09f, 0.6f, -0.1f}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        aim(c.end, c.target);
        solve();
        Vec3 bend = bendOf(limbOf(c.end));
        // Comes before the direction check because a nearly straight limb would make the
        // normalized bend meaningless.
        EXPECT_GT(glm::length(bend), 0.05f);
        EXPECT_GT(glm::dot(glm::normalize(bend), glm::normalize(c.bendSide)), 0.3f);
        effector(c.end).setPositionWeight(0);
    }
}

TEST_F(IkSolverTest, TheNaturalBendTurnsWithTheCharacter) {
    character.transform().setPositionAndRotation({1, 0, 2}, math::fromEuler({0, 180, 0}));
    // Targets are given in the character's own space and converted, so they stay in front of it
    // after the half turn.
    aim(E::LeftFoot, character.transform().transformPoint({-0.09f, 0.4f, 0.2f}));
    aim(E::RightHand, character.transform().transformPoint({0.25f, 1.3f, 0.3f}));

    solve();

    // Turned back into character space before comparing. At a yaw of 180 a knee that bends towards
    // world -Z is bending forward, and a solver using world axes would fail here.
    Vec3 knee = character.transform().inverseTransformDirection(bendOf(limbOf(E::LeftFoot)));
    EXPECT_GT(glm::dot(glm::normalize(knee), math::kForward), 0.9f);
    Vec3 elbow = character.transform().inverseTransformDirection(bendOf(limbOf(E::RightHand)));
    EXPECT_GT(glm::dot(glm::normalize(elbow), glm::normalize(Vec3(1, 0, -1))), 0.3f);
}

TEST_F(IkSolverTest, AnAnimatedBendAndABendGoalDecideTheBendOverTheNaturalOne) {
    // Animated with the elbow raised: the forearm hangs down from it.
    ik.leftForearm->setLocalRotation(math::angleAxis(60, math::kForward));
    solve();
    aim(E::LeftHand, {-0.25f, 1.3f, 0.3f});
    solve();
    // A positive height means the elbow stayed above the line from shoulder to hand, as animated.
    EXPECT_GT(bendOf(limbOf(E::LeftHand)).y, 0.05f);

    SceneObject& goal = world.createObject("Knee Goal");
    // Placed behind the leg, against the forward bend a knee takes by itself, so a negative z
    // below can only come from the goal.
    goal.transform().setPosition({-0.09f, 0.5f, -1});
    ik.chain(C::LeftLeg).setBendGoal(&goal.transform());
    aim(E::LeftFoot, {-0.09f, 0.4f, 0.0f});
    solve();
    EXPECT_LT(bendOf(limbOf(E::LeftFoot)).z, -0.05f);
}

TEST_F(IkSolverTest, OverallWeightZeroKeepsTheAnimatedPoseExactlyAndHalfBlendsIt) {
    LocalPose animated = LocalPose::of(ik);
    aim(E::LeftHand, {-0.3f, 1.2f, 0.3f});
    aim(E::Body, position(&IkBody::pelvis) + Vec3(0, -0.1f, 0.05f));
    aim(E::RightFoot, {0.0f, 0.6f, 0.4f});

    // The overall weight beats the effectors' own weights, which stay raised from the aims above.
    ik.positionWeight = 0;
    solve();
    expectSamePose(LocalPose::of(ik), animated);

    ik.positionWeight = 1;
    solve();
    LocalPose full = LocalPose::of(ik);
    EXPECT_LT(glm::distance(position(&IkBody::leftHand), Vec3(-0.3f, 1.2f, 0.3f)), 1e-3f);

    ik.positionWeight = 0.5f;
    solve();
    LocalPose half = LocalPose::of(ik);
    for (int i = 0; i < IkBody::kBoneCount; ++i) {
        SCOPED_TRACE(i);
        // Blending is checked on local values, bone by bone: positions lie halfway along a line
        // and rotations halfway along a slerp.
        Vec3 between = (animated.positions[i] + full.positions[i]) * 0.5f;
        EXPECT_LT(glm::distance(half.positions[i], between), 1e-5f);
        Quat slerped = math::slerp(animated.rotations[i], full.rotations[i], 0.5f);
        // A quaternion and its negation are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_NEAR(std::abs(glm::dot(half.rotations[i], slerped)), 1, 1e-6f);
    }

    // Going back to zero after two weighted solves shows that the animated pose was remembered and
    // not overwritten.
    ik.positionWeight = 0;
    solve();
    expectSamePose(LocalPose::of(ik), animated, 1e-6f);
}

TEST_F(IkSolverTest, EffectorWeightsOfZeroLeaveTheAnimatedPose) {
    LocalPose animated = LocalPose::of(ik);
    for (int i = 0; i < kEffectorTypeCount; ++i) {
        IkEffector& each = effector(static_cast<E>(i));
        // A goal far from every bone, so that even a small leak of an unweighted effector would
        // move the pose visibly.
        each.setPosition({3, -2, 5});
        each.setRotation(math::fromEuler({40, 10, 0}));
    }
    // Pull and reach are raised as well: they must not drag the body towards a goal whose weight
    // is zero.
    ik.chain(C::LeftArm).setPull(1);
    ik.chain(C::RightLeg).setReach(1);

    world.frames(2);

    expectSamePose(LocalPose::of(ik), animated);
}

TEST_F(IkSolverTest, RepeatedSolvesDoNotAccumulate) {
    // Half weights and pull move bones relative to where they are: solving from last
    // frame's result instead of the animated pose would drift further every frame.
    aim(E::LeftHand, {0.1f, 1.3f, 0.3f}).setPositionWeight(0.5f);
    aim(E::LeftShoulder, position(&IkBody::leftUpperArm) + Vec3(0, 0.1f, 0))
        .setPositionWeight(0.5f);
    aim(E::RightHand, {1.5f, 1.4f, 0.5f});
    ik.chain(C::RightArm).setPull(1);
    effector(E::LeftFoot).pinToBone(1, 1);
    SceneObject& look = world.createObject("Head Goal");
    look.transform().setPosition(position(&IkBody::head) + Vec3(0, -0.1f, 0.2f));
    auto& head = look.addComponent<IkHeadEffector>();
    // The head effector sits on a separate object, whose transform is its goal, and acts on the
    // body it refers to here.
    head.ik = &ik;
    head.positionWeight = 0.5f;
    solve();
    LocalPose once = LocalPose::of(ik);

    world.frames(99);

    expectSamePose(LocalPose::of(ik), once, 1e-6f);
}

// Game code (or an animator) that writes a bone before the solve sets the new animated pose.
struct ElbowWriter : Behaviour {
    Ref<Transform> forearm;
    Quat rotation;
    // Overwrites the solver's result each frame while enabled, as an animation would. Once
    // disabled, nothing but the solver touches the forearm.
    void update() override { forearm->setLocalRotation(rotation); }
};

TEST_F(IkSolverTest, ABoneWrittenByOthersBecomesTheAnimatedPose) {
    auto& writer = character.addComponent<ElbowWriter>();
    writer.forearm = ik.leftForearm;
    writer.rotation = math::angleAxis(30, math::kUp);
    Vec3 target{-0.3f, 1.2f, 0.3f};
    aim(E::LeftHand, target);
    // In the second frame the writer replaces an already solved rotation, so the hand must be
    // brought to its target again.
    world.frames(2);
    EXPECT_LT(glm::distance(position(&IkBody::leftHand), target), 1e-3f);

    writer.setEnabled(false);
    world.frames(2);
    // With no weight the body shows its bare animated pose, which reveals what the solver
    // remembered for the forearm.
    ik.positionWeight = 0;
    solve();
    // The animated pose is the one last written by others, not the bind pose.
    EXPECT_LT(math::angle(ik.leftForearm->localRotation(), writer.rotation), 1e-3f);
}

TEST_F(IkSolverTest, TheBodyEffectorMovesThePelvisWhilePinnedFeetStay) {
    Vec3 leftFoot = position(&IkBody::leftFoot);
    Vec3 rightFoot = position(&IkBody::rightFoot);
    // The feet are pinned before the pelvis is lowered, so their goals are the standing positions
    // and rotations.
    effector(E::LeftFoot).pinToBone(1, 1);
    effector(E::RightFoot).pinToBone(1, 1);
    Vec3 crouch = position(&IkBody::pelvis) + Vec3(0, -0.3f, -0.05f);
    IkEffector& body = aim(E::Body, crouch);
    body.setRotation(math::angleAxis(20, math::kRight));
    body.setRotationWeight(1);

    solve();

    EXPECT_LT(glm::distance(position(&IkBody::pelvis), crouch), 1e-5f);
    EXPECT_LT(math::angle(ik.pelvis->rotation(), body.rotation()), 0.01f);
    EXPECT_LT(glm::distance(position(&IkBody::leftFoot), leftFoot), 1e-3f);
    EXPECT_LT(glm::distance(position(&IkBody::rightFoot), rightFoot), 1e-3f);
    // The pelvis is tilted by 20 degrees, yet a foot pinned with full rotation weight keeps its
    // original world rotation.
    EXPECT_LT(math::angle(ik.leftFoot->rotation(), math::kIdentity), 0.01f);
    // Lowering the pelvis brings hip and foot closer together, and the knee has to give way
    // forward.
    EXPECT_GT(bendOf(limbOf(E::LeftFoot)).z, 0.05f);
}

TEST_F(IkSolverTest, AShoulderEffectorMovesTheArmsRootAndTheHandFollowsItsOwnGoal) {
    Vec3 hand{-0.4f, 1.25f, 0.25f};
    aim(E::LeftHand, hand);
    // This effector places the upper arm's joint, not the clavicle, so the hand must be solved
    // from the moved root to reach its separate goal.
    Vec3 shoulder = position(&IkBody::leftUpperArm) + Vec3(0, 0.06f, 0.04f);
    aim(E::LeftShoulder, shoulder);
    Vec3 thigh = position(&IkBody::rightThigh) + Vec3(0.02f, 0, 0.05f);
    aim(E::RightThigh, thigh);

    solve();

    EXPECT_LT(glm::distance(position(&IkBody::leftUpperArm), shoulder), 1e-5f);
    EXPECT_LT(glm::distance(position(&IkBody::leftHand), hand), 1e-3f);
    EXPECT_LT(glm::distance(position(&IkBody::rightThigh), thigh), 1e-5f);
}

TEST_F(IkSolverTest, HandsFollowTargetsAndTheirRotationWeight) {
    SceneObject& target = world.createObject("Cup");
    target.transform().setPositionAndRotation({0.35f, 1.15f, 0.3f}, math::fromEuler({0, 90, 30}));
    IkEffector& hand = effector(E::RightHand);
    hand.setTarget(&target.transform());
    hand.setPositionWeight(1);
    hand.setRotationWeight(1);

    solve();

    // The effector's position is never written here; it has to be taken from the target during the
    // solve.
    EXPECT_EQ(hand.position(), target.transform().position());
    EXPECT_LT(glm::distance(position(&IkBody::rightHand), target.transform().position()), 1e-3f);
    EXPECT_LT(math::angle(ik.rightHand->rotation(), target.transform().rotation()), 0.01f);
}

TEST_F(IkSolverTest, TheHeadEffectorBendsTheSpineAndTheHeadCanKeepItsRotation) {
    SceneObject& look = world.createObject("Head Goal");
    auto& head = look.addComponent<IkHeadEffector>();
    head.ik = &ik;
    Vec3 animatedHead = position(&IkBody::head);
    Quat animatedRotation = ik.head->rotation();
    Vec3 goal = animatedHead + Vec3(0.15f, -0.1f, 0.2f);
    look.transform().setPosition(goal);

    head.positionWeight = 0;
    solve();
    EXPECT_EQ(position(&IkBody::head), animatedHead);

    head.positionWeight = 1;
    solve();
    float before = glm::distance(animatedHead, goal);
    // The goal is about 0.27 away from the animated head, so the remaining distance must be below
    // roughly 0.08. The head need not arrive exactly, since the spine bends and does not stretch.
    EXPECT_LT(glm::distance(position(&IkBody::head), goal), before * 0.3f);
    EXPECT_GT(math::angle(ik.spine->localRotation(), math::kIdentity), 1.0f);
    EXPECT_GT(math::angle(ik.head->rotation(), animatedRotation), 1.0f);

    // Without this weight the head turns along with the spine, as just checked. At 1 it gets its
    // animated world rotation back while the spine stays bent.
    ik.maintainHeadRotationWeight = 1;
    solve();
    EXPECT_LT(math::angle(ik.head->rotation(), animatedRotation), 0.01f);
}

}  // namespace
}  // namespace engine::testing
