/*
 * Bends a two-bone limb in closed form with the law of cosines. The solver measures the bones from
 * the current joint positions, works out where the middle joint and tip must go, and only then
 * turns those points into two world rotations. The helper picks the side the joint bends to.
 */
#include "engine/ik/TwoBoneIk.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinLength = 1e-5f;

/// The unit direction across `axis` (a unit vector) closest to `preferred`, else to
/// `fallback`, else any.
Vec3 across(Vec3 axis, Vec3 preferred, Vec3 fallback) {
    for (Vec3 candidate : {preferred, fallback}) {
        Vec3 side = candidate - axis * glm::dot(candidate, axis);
        float length = glm::length(side);
        // A candidate almost parallel to the axis leaves next to nothing across it, and dividing
        // by that would give a meaningless direction, so the next one is tried.
        if (length > kMinLength * std::max(1.0f, glm::length(candidate))) {
            return side / length;
        }
    }
    // Up is no use when the axis itself is nearly vertical, since their cross product would be
    // close to zero.
    Vec3 any = glm::cross(axis, std::abs(axis.y) < 0.9f ? math::kUp : math::kForward);
    return glm::normalize(any);
}

}  // namespace

void solveTwoBoneIk(Transform& upper, Transform& middle, const Transform& end, Vec3 target,
                    Vec3 bendDirection) {
    Vec3 root = upper.position();
    Vec3 joint = middle.position();
    Vec3 tip = end.position();
    float upperLength = glm::length(joint - root);
    float lowerLength = glm::length(tip - joint);
    if (upperLength < kMinLength || lowerLength < kMinLength) {
        return;
    }
    Vec3 toTarget = target - root;
    float distance = glm::length(toTarget);
    // A target on the root has no direction, so the limb keeps pointing from root to tip.
    Vec3 axis = distance > kMinLength ? toTarget / distance : math::normalizedOrZero(tip - root);
    if (axis == Vec3(0)) {
        return;
    }
    // For equal bones the difference is 0; the small floor keeps reach, a divisor below, above
    // zero.
    float shortest =
        std::max(std::abs(upperLength - lowerLength), kMinLength * (upperLength + lowerLength));
    float reach = std::clamp(distance, shortest, upperLength + lowerLength);
    // Bones of 3 and 4 with a reach of 5 give (9 + 25 - 16) / 30 = 0.6 and a sine of 0.8, so the
    // joint lies 1.8 along the axis and 2.4 to the side.
    float cosine = (upperLength * upperLength + reach * reach - lowerLength * lowerLength) /
                   (2 * upperLength * reach);
    cosine = std::clamp(cosine, -1.0f, 1.0f);
    float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));

    Vec3 side = across(axis, bendDirection, joint - root);
    Vec3 newJoint = root + upperLength * (cosine * axis + sine * side);
    Vec3 newTip = root + reach * axis;

    Quat upperTurn = math::fromToRotation(joint - root, newJoint - root);
    // Read before the upper bone is turned, which may carry the middle one with it.
    Quat middleRotation = middle.rotation();
    Vec3 tipAfterUpper = newJoint + upperTurn * (tip - joint);
    Quat lowerTurn = math::fromToRotation(tipAfterUpper - newJoint, newTip - newJoint);
    upper.setRotation(upperTurn * upper.rotation());
    middle.setRotation(lowerTurn * upperTurn * middleRotation);
}

}  // namespace engine
