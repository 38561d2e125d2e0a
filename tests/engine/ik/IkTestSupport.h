#pragma once
// Helpers of the IK tests: a world with one bound humanoid (HumanoidSkeleton) and an IkBody,
// and snapshots of its bones' local values.

#include "engine/ik/HumanoidSkeleton.h"
#include "engine/ik/IkBody.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <array>

namespace engine::testing {

/// Every bone's local position and rotation, in IkBody::bones() order.
struct LocalPose {
    std::array<Vec3, IkBody::kBoneCount> positions;
    std::array<Quat, IkBody::kBoneCount> rotations;

    static LocalPose of(const IkBody& body) {
        LocalPose pose;
        auto bones = body.bones();
        for (int i = 0; i < IkBody::kBoneCount; ++i) {
            pose.positions[i] = bones[i]->localPosition();
            pose.rotations[i] = bones[i]->localRotation();
        }
        return pose;
    }
};

inline void expectSamePose(const LocalPose& actual, const LocalPose& expected,
                           float tolerance = 0) {
    for (int i = 0; i < IkBody::kBoneCount; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(actual.positions[i][axis], expected.positions[i][axis], tolerance)
                << "bone " << i;
        }
        float dot = std::abs(glm::dot(actual.rotations[i], expected.rotations[i]));
        EXPECT_NEAR(dot, 1.0f, tolerance + 1e-7f) << "bone " << i;
        if (tolerance == 0) {
            EXPECT_EQ(actual.rotations[i], expected.rotations[i]) << "bone " << i;
        }
    }
}

class IkTest : public ::testing::Test {
protected:
    IkTest() { EXPECT_TRUE(ik.bindBones(character.transform())); }

    IkEffector& effector(EffectorType type) { return ik.effector(type); }
    /// Gives `type` a goal at `position` with full position weight.
    IkEffector& aim(EffectorType type, Vec3 position) {
        IkEffector& goal = ik.effector(type);
        goal.setPosition(position);
        goal.setPositionWeight(1);
        return goal;
    }
    /// One frame: animation (none here), then the IK solve.
    void solve() { world.frame(); }

    TestWorld world;
    SceneObject& character = HumanoidSkeleton::build(world, "Girl");
    IkBody& ik = character.addComponent<IkBody>();
};

}  // namespace engine::testing
