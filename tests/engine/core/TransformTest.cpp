/*
 * Checks world placement, space conversions, reparenting and sibling order of transforms. Every
 * test starts from a fresh world holding one parent and its child, changes one or both, and reads
 * the derived values back. Positions and directions are compared through a helper with a
 * tolerance, while links between transforms are compared by address.
 */
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The tolerance applies to each axis separately, not to the distance between the two points.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    testing::TestWorld world;
    Transform& parent = world.createObject("parent").transform();
    // Has to stay declared after the parent, since members are initialized in declaration order
    // and this one takes the parent's address.
    Transform& child = world.createObject("child", &parent).transform();
};

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    parent.setLocalPosition({1, 2, 3});
    parent.setLocalRotation(math::fromEuler({0, 90, 0}));
    parent.setLocalScale({2, 2, 2});
    child.setLocalPosition({0, 0, 1});
    // Yaw 90 turns forward (+Z) into +X; the parent's scale doubles the offset.
    expectNear(child.position(), {3, 2, 3});
    expectNear(child.forward(), {1, 0, 0});
    expectNear(child.lossyScale(), {2, 2, 2});

    parent.setPosition({0, 0, 0});
    expectNear(child.position(), {2, 0, 0});  // the cached child follows its parent
}

TEST_F(TransformTest, PointAndDirectionConversionsRoundTrip) {
    parent.setPositionAndRotation({5, 0, -1}, math::fromEuler({30, 45, 10}));
    parent.setLocalScale({1, 3, 0.5f});
    Vec3 local{0.3f, -2, 4};
    expectNear(parent.inverseTransformPoint(parent.transformPoint(local)), local);
    expectNear(parent.inverseTransformDirection(parent.transformDirection(local)), local);
    expectNear(parent.inverseTransformVector(parent.transformVector(local)), local);
    // A direction ignores scale: the unit Z axis keeps length 1 although the parent scales Z by
    // 0.5.
    EXPECT_NEAR(glm::length(parent.transformDirection({0, 0, 1})), 1.0f, 1e-5f);
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPlacement) {
    Transform& other = world.createObject("other").transform();
    other.setPositionAndRotation({10, 0, 0}, math::fromEuler({0, 180, 0}));
    child.setPosition({1, 1, 1});

    child.setParent(&other, true);
    expectNear(child.position(), {1, 1, 1});
    EXPECT_EQ(child.parent(), &other);

    child.setParent(nullptr, false);
    EXPECT_EQ(child.parent(), nullptr);
    // Without a parent, local and world space are the same, so the two positions must agree.
    expectNear(child.position(), child.localPosition());
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndicesMove) {
    Transform& second = world.createObject("second", &parent).transform();
    Transform& third = world.createObject("third", &parent).transform();
    ASSERT_EQ(parent.childCount(), 3);
    EXPECT_EQ(parent.child(0), &child);
    third.setAsFirstSibling();
    EXPECT_EQ(parent.child(0), &third);
    EXPECT_EQ(child.siblingIndex(), 1);
    child.setAsLastSibling();
    // The order went from child, second, third to third, child, second, and then to third, second,
    // child. That leaves child at index 2 and second at index 1.
    EXPECT_EQ(parent.child(2), &child);
    EXPECT_EQ(second.siblingIndex(), 1);
    EXPECT_EQ(parent.find("second"), &second);
    EXPECT_EQ(second.find("../third"), &third);
}

TEST_F(TransformTest, ParentingUnderADescendantIsRefused) {
    testing::TestWorld quiet;
    LogCapture log;
    // Accepting this would close a loop in the hierarchy, as child already hangs below parent. The
    // refusal leaves parent a root and logs one error.
    parent.setParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
