/*
 * Runs the move, rotate and scale tweens on real scene objects and compares the resulting
 * transforms. Most tests use a parent and a child, so that world and local values differ and a
 * tween writing in the wrong space would miss its goal. Each test creates tweens through the
 * shared manager, steps the world by whole frames and then reads the transform back.
 */
#include "engine/tween/TransformTweens.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

void expectSameRotation(Quat actual, Quat expected) {
    // Compares the angle between the two rotations, not their components, because a quaternion and
    // its negative stand for the same rotation.
    EXPECT_NEAR(math::angle(actual, expected), 0, 0.05f);
}

class TransformTweensTest : public ::testing::Test {
protected:
    void seconds(float s) { world.frames(int(s * 60 + 0.5f)); }

    testing::TestWorld world;
    TweenManager& tweens = world.service<TweenManager>();
    // Must follow world, and moved must follow parent, because each initialiser uses the members
    // declared before it.
    Transform& parent = world.createObject("Parent").transform();
    Transform& moved = world.createObject("Moved", &parent).transform();
};

TEST_F(TransformTweensTest, MovesInWorldOrLocalSpaceAndAlongOneAxis) {
    parent.setPosition({10, 0, 0});
    tweens::move(tweens, moved, {1, 2, 3}, 1);
    seconds(1);
    expectNear(moved.position(), {1, 2, 3});

    tweens::localMove(tweens, moved, {1, 1, 1}, 1);
    seconds(1);
    // The parent stands at x = 10, so local (1, 1, 1) is world (11, 1, 1).
    expectNear(moved.position(), {11, 1, 1});

    tweens::moveY(tweens, moved, 5, 1).setEase(Ease::Linear);
    seconds(0.5f);
    moved.setPosition({20, moved.position().y, 0});  // other axes are someone else's
    seconds(0.5f);
    expectNear(moved.position(), {20, 5, 0});
}

TEST_F(TransformTweensTest, RotatesTheShortestWayOrThroughFullTurns) {
    Transform& wheel = world.createObject("Wheel").transform();
    // Half of the relative 1000 degrees is 500, which looks like 140. Going the shortest way, 1000
    // would shrink to -80 and pass through -40 instead, so the midpoint tells the two modes apart.
    tweens::localRotate(tweens, wheel, Vec3(0, 0, 1000), 1, RotateMode::FullTurns)
        .setRelative()
        .setEase(Ease::Linear);
    Transform& dial = world.createObject("Dial").transform();
    tweens::rotate(tweens, dial, Vec3(0, 0, 270), 1).setEase(Ease::Linear);
    seconds(0.5f);
    expectSameRotation(wheel.localRotation(), math::fromEuler({0, 0, 500}));
    expectSameRotation(dial.rotation(), math::fromEuler({0, 0, -45}));  // 270 is -90 the short way
    seconds(0.5f);
    expectSameRotation(wheel.localRotation(), math::fromEuler({0, 0, 1000}));
    expectSameRotation(dial.rotation(), math::fromEuler({0, 0, 270}));

    Quat goal = math::angleAxis(120, math::kRight);
    tweens::localRotate(tweens, dial, goal, 1);
    seconds(1);
    expectSameRotation(dial.localRotation(), goal);
}

TEST_F(TransformTweensTest, RotateByBlendsWithOtherRotations) {
    // Both tweens turn the same object at once with different easings. Each adds its own change
    // instead of writing an absolute rotation, so the two 90 degree turns add up to 180.
    tweens::rotateBy(tweens, moved, Vec3(0, 90, 0), 1);
    tweens::rotateBy(tweens, moved, Vec3(0, 90, 0), 1).setEase(Ease::InCubic);
    seconds(1);
    expectSameRotation(moved.rotation(), math::angleAxis(180, math::kUp));

    // About the object's own axes, or the world's: different once the object is tilted.
    Transform& own = world.createObject("Own").transform();
    Transform& worldly = world.createObject("Worldly").transform();
    Quat tilt = math::angleAxis(90, math::kForward);
    own.setRotation(tilt);
    worldly.setRotation(tilt);
    tweens::rotateBy(tweens, own, Vec3(0, 90, 0), 1, Space::Self);
    tweens::rotateBy(tweens, worldly, Vec3(0, 90, 0), 1, Space::World);
    seconds(1);
    // A turn about the object's own axes multiplies on the right of the tilt, one about the
    // world's axes on the left.
    expectSameRotation(own.rotation(), tilt * math::angleAxis(90, math::kUp));
    expectSameRotation(worldly.rotation(), math::angleAxis(90, math::kUp) * tilt);
}

TEST_F(TransformTweensTest, ScalesLocally) {
    parent.setLocalScale(Vec3(2));
    tweens::scale(tweens, moved, 1.5f, 0.5f);
    seconds(0.5f);
    // The parent's scale of 2 plays no part here, since the tween works on the local scale.
    expectNear(moved.localScale(), Vec3(1.5f));
    tweens::scale(tweens, moved, Vec3(1, 2, 3), 0.5f);
    seconds(0.5f);
    expectNear(moved.localScale(), {1, 2, 3});
}

TEST_F(TransformTweensTest, DestroyingTheObjectEndsItsTweensQuietly) {
    LogCapture log;
    Tween move = tweens::move(tweens, moved, {5, 5, 5}, 1);
    Tween spin = tweens::rotateBy(tweens, moved, {0, 360, 0}, 1);
    seconds(0.25f);
    // Destroying the parent takes the child with it, so the tweens on moved lose their object
    // although it was not destroyed by name.
    world.destroy(parent.sceneObject());
    world.frames(2);
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(spin.isActive());
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
