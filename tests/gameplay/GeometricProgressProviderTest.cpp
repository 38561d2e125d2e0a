// The providers that measure positions: nearness to a target, distance along a path and
// crossing a line.

#include "engine/path/BezierPath.h"
#include "engine/path/PathCreator.h"
#include "gameplay/progress/CrossLineProgressProvider.h"
#include "gameplay/progress/PathProgressProvider.h"
#include "gameplay/progress/VicinityProgressProvider.h"
#include "tests/gameplay/GuidePointFixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace posegame::testing {
namespace {

using engine::Vec3;

// Holds the two transforms that the vicinity and line tests measure between; the target stays at
// the origin unless a test moves it. They are created in member initialisers, which works because
// the base fixture's world is built first.
class GeometricProgressProviderTest : public GuidePointFixture {
protected:
    engine::Transform& target = world.createObject("Target").transform();
    engine::Transform& moved = world.createObject("Moved").transform();

    VicinityProgressProvider& vicinity(float leniency, Vec3 start) {
        // Placed before the provider exists, since the provider takes its start distance from this
        // position in its first frames.
        moved.setPosition(start);
        auto& provider = world.createObject("Vicinity").addComponent<VicinityProgressProvider>();
        provider.target = &target;
        provider.movedObject = &moved;
        provider.leniencyDistance = leniency;
        return provider;
    }
};

TEST_F(GeometricProgressProviderTest, VicinityTakesTheLeniencyOffTwiceInTheStartDistance) {
    VicinityProgressProvider& provider = vicinity(1, {5, 0, 0});
    world.frame();
    EXPECT_FLOAT_EQ(provider.originalDistanceFromTarget, 4.0f);  // at once: once
    world.frames(2);
    EXPECT_FLOAT_EQ(provider.originalDistanceFromTarget, 3.0f);  // final: twice
    EXPECT_EQ(provider.getProgress(), 1.0f);                     // 4 / 3, clamped
    // The present distance loses the leniency once and is divided by the start distance: (2.5 - 1)
    // / 3 = 0.5. At 0.9 the result is negative and clamps to 0.
    moved.setPosition({2.5f, 0, 0});
    EXPECT_FLOAT_EQ(provider.getProgress(), 0.5f);
    moved.setPosition({0.9f, 0, 0});
    EXPECT_EQ(provider.getProgress(), 0.0f);
}

TEST_F(GeometricProgressProviderTest, AStartWithinTwiceTheLeniencyDoesNotCompleteByItself) {
    VicinityProgressProvider& provider = vicinity(1, {1.5f, 0, 0});
    world.frames(3);
    // 1.5 - 1 - 1 = -0.5. Dividing the present 0.5 by that would give -1, which clamps to 0 and
    // reads as complete, so a start like this has to report 1 until the object is within the
    // leniency.
    EXPECT_FLOAT_EQ(provider.originalDistanceFromTarget, -0.5f);
    EXPECT_EQ(provider.getProgress(), 1.0f);
    moved.setPosition({0.5f, 0, 0});  // within the leniency: the goal is met
    EXPECT_EQ(provider.getProgress(), 0.0f);
}

TEST_F(GeometricProgressProviderTest, VicinityIgnoresAxesCapsTheStartAndNeverAnswersNaN) {
    VicinityProgressProvider& provider = vicinity(0, {3, 8, 4});
    provider.ignoreYAxisDistance = true;
    provider.maxOriginalDistanceFromTarget = 2.5f;
    world.frames(3);
    EXPECT_FLOAT_EQ(provider.originalDistanceFromTarget, 2.5f);  // 5, capped
    // Without y the distance is 1, and 1 / 2.5 = 0.4. The target position takes over the object's
    // own y of -3, so the ignored axis adds no offset.
    moved.setPosition({0.6f, -3, 0.8f});
    EXPECT_FLOAT_EQ(provider.getProgress(), 0.4f);
    expectNear(provider.getTargetPosition(), {0, -3, 0});

    float nan = std::numeric_limits<float>::quiet_NaN();
    moved.setPosition({nan, 0, 0});
    // A position that is not a number counts as no progress, so it cannot complete a step.
    EXPECT_EQ(provider.getProgress(), 1.0f);
}

TEST_F(GeometricProgressProviderTest, PathProgressFallsTowardsEitherEnd) {
    auto& creator = world.createObject("Road").addComponent<engine::PathCreator>();
    std::vector<Vec3> anchors = {{0, 0, 0}, {10, 0, 0}};
    creator.bezierPath() = engine::BezierPath(anchors);
    auto& provider =
        addConfigured<PathProgressProvider>("Path", nullptr, [&](PathProgressProvider& created) {
            created.pathCreator = &creator;
            created.movedObject = &moved;
            created.progressionPathDistance = 2;
        });
    ASSERT_NEAR(provider.pathLength, 10.0f, 1e-3f);
    struct Case {
        float x, expected;
    };
    // Progress is the distance to the nearer end divided by 2, clamped to 1: x = 1 and x = 9 both
    // give 0.5, and the middle gives 1. A point beyond the end, x = -3, counts as the end itself.
    // The y of 1 puts the object off the path without changing the result.
    for (Case c :
         {Case{5, 1}, Case{1, 0.5f}, Case{9, 0.5f}, Case{0, 0}, Case{10, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.x);
        moved.setPosition({c.x, 1, 0});
        EXPECT_NEAR(provider.getProgress(), c.expected, 1e-3f);
    }
    // With its path gone the provider reports 1, not done.
    provider.path.reset();
    EXPECT_EQ(provider.getProgress(), 1.0f);
}

TEST_F(GeometricProgressProviderTest, CrossingALineAnswersOneFrameLateAfterFourFrames) {
    target.setPosition({0, 2, 0});
    moved.setPosition({0, 0, 0});
    auto& provider = world.createObject("Line").addComponent<CrossLineProgressProvider>();
    provider.targetPoint = &target;
    provider.movedObject = &moved;
    provider.axis = CrossLineProgressProvider::Axis::Y;
    provider.mustBeGreaterThan = true;
    // Moved before any frame runs, so the start distance is 1, from y = 1 to the line at y = 2,
    // and not 2.
    moved.setPosition({0, 1, 0});
    for (int frame = 0; frame < 4; ++frame) {
        world.frame();
        EXPECT_EQ(provider.getProgress(), 1.0f);
    }
    EXPECT_FLOAT_EQ(provider.originalDistanceBetweenMovedObjectAndTargetAxisPoint, 1.0f);
    world.frame();
    EXPECT_FLOAT_EQ(provider.getProgress(), 1.0f);  // the value asked for in the last frame
    moved.setPosition({0, 1.5f, 0});
    world.frame();
    EXPECT_FLOAT_EQ(provider.getProgress(), 0.5f);
    moved.setPosition({0, 2.1f, 0});
    EXPECT_FLOAT_EQ(provider.getProgress(), 0.5f);  // the value of the last evaluation
    world.frame();
    EXPECT_EQ(provider.getProgress(), 0.0f);
}

// The start distance is zero here, so there is nothing to divide by. Axis and direction keep their
// defaults, under which a move to x = -0.5 counts as crossing.
TEST_F(GeometricProgressProviderTest, AnObjectStartingOnTheLineReportsOneUntilItCrosses) {
    moved.setPosition({0, 0, 0});
    auto& provider = world.createObject("Line").addComponent<CrossLineProgressProvider>();
    provider.targetPoint = &target;
    provider.movedObject = &moved;
    world.frames(5);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(provider.getProgress(), 1.0f);
        world.frame();
    }
    moved.setPosition({-0.5f, 0, 0});
    // The result is dropped on purpose: the call asks for an evaluation, the next frame makes it,
    // and the call after that returns it.
    provider.getProgress();
    world.frame();
    EXPECT_EQ(provider.getProgress(), 0.0f);
}

}  // namespace
}  // namespace posegame::testing
