#include "engine/ik/IkSolver.h"

#include "engine/ik/IkBody.h"
#include "engine/ik/IkHeadEffector.h"
#include "engine/ik/TwoBoneIk.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

/// The share of a limb's length by which the natural bend steers a limb animated straight;
/// small enough that any visible animated bend wins.
constexpr float kNaturalBendShare = 1e-3f;
constexpr float kMinLength = 1e-5f;

struct Limb {
    IkEffector* rootEffector;  // shoulder or thigh
    IkEffector* endEffector;   // hand or foot
    IkChain* chain;
    Transform* clavicle;  // arms only
    Transform* upper;
    Transform* middle;
    Transform* end;
    bool arm;
    float side;  // -1 left, +1 right
};

/// The character's own axes, read from the skeleton: right from hip to hip, up along the spine.
struct BodyFrame {
    Vec3 right, up, forward;
};

Limb armOf(IkBody& body, bool left) {
    using E = EffectorType;
    return {.rootEffector = &body.effector(left ? E::LeftShoulder : E::RightShoulder),
            .endEffector = &body.effector(left ? E::LeftHand : E::RightHand),
            .chain = &body.chain(left ? IkChainType::LeftArm : IkChainType::RightArm),
            .clavicle = (left ? body.leftShoulder : body.rightShoulder).get(),
            .upper = (left ? body.leftUpperArm : body.rightUpperArm).get(),
            .middle = (left ? body.leftForearm : body.rightForearm).get(),
            .end = (left ? body.leftHand : body.rightHand).get(),
            .arm = true,
            .side = left ? -1.0f : 1.0f};
}

Limb legOf(IkBody& body, bool left) {
    using E = EffectorType;
    return {.rootEffector = &body.effector(left ? E::LeftThigh : E::RightThigh),
            .endEffector = &body.effector(left ? E::LeftFoot : E::RightFoot),
            .chain = &body.chain(left ? IkChainType::LeftLeg : IkChainType::RightLeg),
            .clavicle = nullptr,
            .upper = (left ? body.leftThigh : body.rightThigh).get(),
            .middle = (left ? body.leftCalf : body.rightCalf).get(),
            .end = (left ? body.leftFoot : body.rightFoot).get(),
            .arm = false,
            .side = left ? -1.0f : 1.0f};
}

float limbLength(const Limb& limb) {
    return glm::distance(limb.upper->position(), limb.middle->position()) +
           glm::distance(limb.middle->position(), limb.end->position());
}

/// `from` moved towards the effector's goal by its position weight (not at all for a goal
/// that is not finite).
Vec3 weightedGoal(const IkEffector& effector, Vec3 from) {
    float weight = effector.positionWeight();
    if (weight == 0 || !math::isFinite(effector.position())) {
        return from;
    }
    return from + (effector.position() - from) * weight;
}

/// The part of the way from `root` to `goal` that a limb of `length` cannot cover.
Vec3 shortfall(Vec3 root, Vec3 goal, float length) {
    Vec3 way = goal - root;
    float distance = glm::length(way);
    return distance > length ? way * (1 - length / distance) : Vec3(0);
}

/// `direction` without its part along the unit `axis`, normalised (zero when nothing is left).
Vec3 acrossAxis(Vec3 direction, Vec3 axis) {
    return math::normalizedOrZero(direction - axis * glm::dot(direction, axis));
}

BodyFrame frameOf(const IkBody& body) {
    Vec3 right = body.rightThigh->position() - body.leftThigh->position();
    Vec3 up = body.neck->position() - body.pelvis->position();
    Vec3 forward = glm::cross(right, up);
    if (glm::length(forward) < kMinLength || glm::length(right) < kMinLength) {
        Quat pelvis = body.pelvis->rotation();
        return {math::right(pelvis), math::up(pelvis), math::forward(pelvis)};
    }
    forward = glm::normalize(forward);
    right = glm::normalize(right);
    return {right, glm::cross(forward, right), forward};
}

void moveBody(const IkEffector& effector, Transform& pelvis) {
    if (effector.positionWeight() > 0) {
        pelvis.setPosition(weightedGoal(effector, pelvis.position()));
    }
    if (effector.rotationWeight() > 0 && math::isFinite(effector.rotation())) {
        pelvis.setRotation(
            math::slerp(pelvis.rotation(), effector.rotation(), effector.rotationWeight()));
    }
}

/// Limbs with `pull` whose goal is out of reach move the pelvis after it; several share.
void pullBody(const std::array<Limb, kIkChainTypeCount>& limbs, Transform& pelvis) {
    Vec3 move(0);
    float total = 0;
    for (const Limb& limb : limbs) {
        float pull = limb.chain->pull();
        if (pull == 0 || limb.endEffector->positionWeight() == 0) {
            continue;
        }
        Vec3 root = weightedGoal(*limb.rootEffector, limb.upper->position());
        Vec3 goal = weightedGoal(*limb.endEffector, limb.end->position());
        Vec3 missing = shortfall(root, goal, limbLength(limb));
        if (missing != Vec3(0)) {
            move += missing * pull;
            total += pull;
        }
    }
    if (total > 0) {
        pelvis.setPosition(pelvis.position() + move / std::max(1.0f, total));
    }
}

/// Spine, chest and neck each turn a growing share (a third, a half, all) of what would
/// point the head at its goal.
void bendHead(IkBody& body, const IkHeadEffector& headEffector) {
    float weight = clampIkWeight(headEffector.positionWeight);
    Vec3 target = headEffector.transform().position();
    if (weight == 0 || !math::isFinite(target)) {
        return;
    }
    Transform& head = *body.head;
    Vec3 goal = head.position() + (target - head.position()) * weight;
    std::array<Transform*, 3> bending = {body.spine.get(), body.chest.get(), body.neck.get()};
    for (size_t i = 0; i < bending.size(); ++i) {
        Vec3 pivot = bending[i]->position();
        Quat turn = math::fromToRotation(head.position() - pivot, goal - pivot);
        float share = 1.0f / static_cast<float>(bending.size() - i);
        bending[i]->setRotation(math::slerp(math::kIdentity, turn, share) * bending[i]->rotation());
    }
}

/// Shoulder or thigh effector, then `reach`, move the limb's root; an arm's clavicle swings
/// towards the new root first.
void moveLimbRoot(const Limb& limb) {
    Vec3 root = limb.upper->position();
    Vec3 wanted = weightedGoal(*limb.rootEffector, root);
    float reach = limb.chain->reach();
    if (reach > 0 && limb.endEffector->positionWeight() > 0) {
        Vec3 goal = weightedGoal(*limb.endEffector, limb.end->position());
        wanted += shortfall(wanted, goal, limbLength(limb)) * reach;
    }
    if (wanted == root) {
        return;
    }
    if (limb.clavicle) {
        Vec3 pivot = limb.clavicle->position();
        Quat swing = math::fromToRotation(root - pivot, wanted - pivot);
        limb.clavicle->setRotation(swing * limb.clavicle->rotation());
    }
    limb.upper->setPosition(wanted);
}

/// Where the middle joint should point with the end at `goal`: the animated bend carried
/// along with the limb's swing, steered by the natural bend (elbows back, out and down, knees
/// forward) while the limb is (nearly) straight, then turned towards the bend goal.
Vec3 bendDirection(const Limb& limb, const BodyFrame& frame, Vec3 goal) {
    Vec3 root = limb.upper->position();
    Vec3 limbNow = limb.end->position() - root;
    Vec3 bend = limb.middle->position() - root;
    Vec3 along = math::normalizedOrZero(limbNow);
    bend = math::fromToRotation(limbNow, goal - root) * (bend - along * glm::dot(bend, along));
    Vec3 natural =
        limb.arm ? glm::normalize(-frame.forward + 0.5f * limb.side * frame.right - 0.5f * frame.up)
                 : frame.forward;
    bend += natural * (kNaturalBendShare * limbLength(limb));

    const IkChain& chain = *limb.chain;
    Transform* bendGoal = chain.bendGoal().get();
    Vec3 axis = math::normalizedOrZero(goal - root);
    if (!bendGoal || chain.bendGoalWeight() == 0 || axis == Vec3(0)) {
        return bend;
    }
    Vec3 towardsGoal = acrossAxis(bendGoal->position() - root, axis);
    if (towardsGoal == Vec3(0)) {
        return bend;
    }
    Vec3 animated = acrossAxis(bend, axis);
    return animated + (towardsGoal - animated) * chain.bendGoalWeight();
}

void solveLimb(const Limb& limb, const BodyFrame& frame) {
    const IkEffector& effector = *limb.endEffector;
    if (effector.positionWeight() > 0 && math::isFinite(effector.position())) {
        Vec3 goal = weightedGoal(effector, limb.end->position());
        solveTwoBoneIk(*limb.upper, *limb.middle, *limb.end, goal,
                       bendDirection(limb, frame, goal));
    }
    if (effector.rotationWeight() > 0 && math::isFinite(effector.rotation())) {
        limb.end->setRotation(
            math::slerp(limb.end->rotation(), effector.rotation(), effector.rotationWeight()));
    }
}

void solveFullWeight(IkBody& body, const IkHeadEffector* headEffector) {
    std::array<Limb, kIkChainTypeCount> limbs = {armOf(body, true), armOf(body, false),
                                                 legOf(body, true), legOf(body, false)};
    Transform& pelvis = *body.pelvis;
    Quat animatedHead = body.head->rotation();
    moveBody(body.effector(EffectorType::Body), pelvis);
    pullBody(limbs, pelvis);
    if (headEffector) {
        bendHead(body, *headEffector);
    }
    float maintain = clampIkWeight(body.maintainHeadRotationWeight);
    if (maintain > 0) {
        body.head->setRotation(math::slerp(body.head->rotation(), animatedHead, maintain));
    }
    for (const Limb& limb : limbs) {
        moveLimbRoot(limb);
    }
    BodyFrame frame = frameOf(body);
    for (const Limb& limb : limbs) {
        solveLimb(limb, frame);
    }
}

}  // namespace

void IkSolver::solve(IkBody& body, const IkHeadEffector* head) {
    std::string problem = body.checkBones();
    if (!problem.empty()) {
        if (problem != body.reportedProblem_) {
            Log::error(fmt::format("IkBody on \"{}\": {}; it is not solved", body.name(), problem));
            body.reportedProblem_ = problem;
        }
        return;
    }
    body.reportedProblem_.clear();
    std::array<Transform*, IkBody::kBoneCount> bones = body.bones();
    body.animatedPose_.restore(bones);
    for (const auto& effector : body.effectors_) {
        effector->prepareGoal();
    }
    float weight = clampIkWeight(body.positionWeight);
    if (weight > 0) {
        solveFullWeight(body, head);
        if (weight < 1) {
            body.animatedPose_.blend(bones, weight);
        }
    }
    body.animatedPose_.remember(bones);
}

}  // namespace engine
