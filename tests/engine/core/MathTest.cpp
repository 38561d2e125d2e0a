/*
 * Checks the rotation, angle, smoothing, bounds, colour and gradient helpers on values that can be
 * worked out by hand. Angles are in degrees, and the cases take forward as +z, right as +x and up
 * as +y. Rotations are compared by what they do to a vector or by the angle between them, because
 * different numbers can describe the same rotation.
 */
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathTest, EulerAnglesApplyZThenXThenY) {
    // Roll 90 turns right into up; pitch 90 then turns that up into forward... checked on the
    // axes one at a time and in combination.
    expectNear(math::fromEuler({0, 90, 0}) * math::kForward, {1, 0, 0});
    expectNear(math::fromEuler({90, 0, 0}) * math::kForward, {0, -1, 0});
    expectNear(math::fromEuler({0, 0, 90}) * math::kRight, {0, 1, 0});
    Quat combined = math::fromEuler({90, 90, 0});
    // Pitch acts first and turns up into forward, then yaw turns that into right, giving (1, 0,
    // 0). In the reverse order yaw would leave up alone and the result would be forward.
    expectNear(combined * math::kUp,
               math::fromEuler({0, 90, 0}) * (math::fromEuler({90, 0, 0}) * math::kUp));
}

TEST(MathTest, EulerRoundTripsThroughQuaternions) {
    const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 0, 300}, {80, 190, 10}};
    for (Vec3 euler : cases) {
        Quat q = math::fromEuler(euler);
        Quat back = math::fromEuler(math::toEuler(q));
        EXPECT_LT(math::angle(q, back), 0.01f) << euler.x << "," << euler.y << "," << euler.z;
    }
    // Negative angles come back as their positive equal: -10 + 360 = 350.
    expectNear(math::toEuler(math::fromEuler({-10, 0, 0})), {350, 0, 0}, 1e-3f);
}

TEST(MathTest, LookRotationFacesForwardWithUpKept) {
    // The direction is not of unit length, so the results are compared with normalised vectors.
    Quat q = math::lookRotation({1, 0, 1}, math::kUp);
    expectNear(math::forward(q), glm::normalize(Vec3(1, 0, 1)));
    expectNear(math::up(q), math::kUp);
    expectNear(math::right(q), glm::normalize(Vec3(1, 0, -1)));
    // Straight up still gives a valid rotation; a zero vector gives the identity.
    expectNear(math::forward(math::lookRotation(math::kUp)), math::kUp);
    EXPECT_EQ(math::lookRotation(Vec3(0)), math::kIdentity);
}

TEST(MathTest, AngleHelpers) {
    // The signed short way round: from 350 to 10 is 20 across the wrap, not -340.
    EXPECT_FLOAT_EQ(math::deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(math::deltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(math::wrapAngle(270), -90);
    EXPECT_FLOAT_EQ(math::repeat(-1, 360), 359);
    // The value climbs to 2 and then turns back, so 3 is one step down again at 1.
    EXPECT_FLOAT_EQ(math::pingPong(3, 2), 1);
    EXPECT_NEAR(math::signedAngle(math::kForward, math::kRight, math::kUp), 90, 1e-4);
    // Equal ends leave no range to divide by; the result is 0 rather than NaN.
    EXPECT_FLOAT_EQ(math::inverseLerp(2, 2, 5), 0);
}

TEST(MathTest, SmoothDampApproachesWithoutOvershoot) {
    float velocity = 0;
    float value = 0;
    float previous = 0;
    for (int i = 0; i < 200; ++i) {
        // The velocity is updated by each call and read by the next, so one variable must serve
        // the whole motion. The 200 steps cover about 3.3 s, over ten times the smoothing time.
        value = math::smoothDamp(value, 10, velocity, 0.3f, 1.0f / 60);
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10, 1e-3);
    Vec3 v(0);
    // One step a hundred times longer than the smoothing time must land on the target, not shoot
    // past it.
    Vec3 at = math::smoothDamp(Vec3(0), Vec3(0, 0, 1), v, 0.1f, 10.0f);
    expectNear(at, {0, 0, 1}, 1e-3f);
}

TEST(MathTest, BoundsEncapsulateKeepsPointsAndBoxes) {
    Bounds box(Vec3(0), Vec3(0));
    // A box of no size still counts as a point: the origin stays inside when x grows to 4.
    box.encapsulate(Bounds(Vec3(4, 0, 0), Vec3(0)));
    expectNear(box.min(), {0, 0, 0});
    expectNear(box.max(), {4, 0, 0});
    box.encapsulate(Vec3(0, -2, 0));
    // The box now spans x 0 to 4 and y -2 to 0, so its middle is (2, -1, 0).
    expectNear(box.center, {2, -1, 0});
    // Each axis is limited on its own: x 10 becomes 4, while y and z become 0.
    expectNear(box.closestPoint({10, 10, 10}), {4, 0, 0});
    EXPECT_TRUE(box.contains({1, -1, 0}));
    // Only z lies outside, by 3, and 3 * 3 = 9.
    EXPECT_FLOAT_EQ(box.sqrDistance({4, 0, 3}), 9);
}

TEST(MathTest, ColorsParseFromHex) {
    EXPECT_EQ(Color::fromHex("#FF000080")->toHex(), "#FF000080");
    // Lower-case digits are accepted, and without an alpha pair the colour is opaque.
    EXPECT_EQ(Color::fromHex("#00ff00")->a, 1.0f);
    // Parsing gives an empty result for a missing #, for a digit that is not hexadecimal and for a
    // wrong length.
    EXPECT_FALSE(Color::fromHex("FF0000"));
    EXPECT_FALSE(Color::fromHex("#GG0000"));
    EXPECT_FALSE(Color::fromHex("#FF00"));
}

TEST(MathTest, GradientsBlendBetweenSortedKeysAndHoldPastTheEnds) {
    Gradient gradient({{1, Color(0, 0, 1)}, {0.25f, Color(1, 0, 0, 0)}, {0.5f, Color(0, 1, 0)}});
    EXPECT_EQ(gradient.keys().front().time, 0.25f);  // kept sorted
    EXPECT_EQ(gradient.evaluate(0), Color(1, 0, 0, 0));
    // Halfway between the keys at 0.25 and 0.5, so every channel is averaged, alpha included: (0 +
    // 1) / 2 = 0.5.
    EXPECT_EQ(gradient.evaluate(0.375f), Color(0.5f, 0.5f, 0, 0.5f));
    EXPECT_EQ(gradient.evaluate(0.75f), Color(0, 0.5f, 0.5f));
    EXPECT_EQ(gradient.evaluate(2), Color(0, 0, 1));
    // NaN fails every comparison, so it needs a defined answer: the first key's colour.
    EXPECT_EQ(gradient.evaluate(std::nanf("")), Color(1, 0, 0, 0));
    EXPECT_EQ(Gradient().evaluate(0.5f), Color::white());
    // Two keys at one time make a hard step there.
    Gradient step({{0.5f, Color::black()}, {0.5f, Color::white()}});
    EXPECT_EQ(step.evaluate(0.49f), Color::black());
    // At the shared time itself the later of the two keys wins.
    EXPECT_EQ(step.evaluate(0.5f), Color::white());
}

}  // namespace
}  // namespace engine
