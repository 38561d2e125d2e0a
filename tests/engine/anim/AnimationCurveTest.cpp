/*
 * Checks the value an animation curve gives at a time, both between its keys and outside them.
 * Curves come from the shape helpers, from a key list or from addKey, and evaluate then reads
 * them. A parameterised case runs one ramp through the wrap modes.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurveTest, HelpersShapeTheSegment) {
    AnimationCurve line = AnimationCurve::linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.evaluate(1.5f), 3.0f);

    // Flat slopes at both ends: slow start, half-way in the middle, slow finish.
    AnimationCurve ease = AnimationCurve::easeInOut(0, 0, 1, 1);
    // With flat ends the segment is 3t² - 2t³; at 0.25 that is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(ease.evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(ease.evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.evaluate(0.75f), 0.84375f);

    AnimationCurve flat = AnimationCurve::constant(0, 1, 7);
    EXPECT_FLOAT_EQ(flat.evaluate(0.3f), 7.0f);
}

TEST(AnimationCurveTest, HermiteUsesBothTangents) {
    // Value 0 at both keys, leaving with slope 1 and arriving with slope -1: a hump that
    // peaks at 0.25 half-way.
    AnimationCurve hump({{0, 0, 0, 1}, {1, 0, -1, 0}});
    // Half-way, the Hermite weights of the two slopes are 1/8 and -1/8, so 1/8 · 1 + (-1/8) · (-1)
    // = 0.25.
    EXPECT_FLOAT_EQ(hump.evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(hump.evaluate(0), 0.0f);
    EXPECT_FLOAT_EQ(hump.evaluate(1), 0.0f);
}

TEST(AnimationCurveTest, FewKeysAndUnsortedKeys) {
    EXPECT_EQ(AnimationCurve().evaluate(3), 0.0f);
    EXPECT_EQ(AnimationCurve({{2, 5}}).evaluate(-10), 5.0f);

    AnimationCurve curve;
    curve.addKey({1, 10, 10, 10});
    // addKey returns the index where the key landed after sorting; this earlier key goes in front.
    EXPECT_EQ(curve.addKey({0, 0, 10, 10}), 0);
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 5.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{1, 10, 10, 10}, {0, 0, 10, 10}}).evaluate(0.25f), 2.5f);
}

struct WrapCase {
    CurveWrapMode mode;
    float time;
    float expected;
};

class AnimationCurveWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(AnimationCurveWrapTest, ContinuesOutsideTheKeys) {
    const WrapCase& c = GetParam();
    // A ramp from 0 at t = 1 to 1 at t = 2, wrapped the same way on both sides.
    AnimationCurve ramp = AnimationCurve::linear(1, 0, 2, 1);
    ramp.setPreWrapMode(c.mode);
    ramp.setPostWrapMode(c.mode);
    EXPECT_NEAR(ramp.evaluate(c.time), c.expected, 1e-5f);
}

// The period is 1 s, counted from the first key at t = 1. Loop at 5.5 is 4.5 periods in, giving
// 0.5. PingPong runs backwards in odd periods: 2.25 gives 0.75, 3.25 runs forwards again and gives
// 0.25, and 0.75 is mirrored at the first key.
INSTANTIATE_TEST_SUITE_P(Modes, AnimationCurveWrapTest,
                         ::testing::Values(WrapCase{CurveWrapMode::Clamp, 2.25f, 1},
                                           WrapCase{CurveWrapMode::Clamp, 0.5f, 0},
                                           WrapCase{CurveWrapMode::Loop, 2.25f, 0.25f},
                                           WrapCase{CurveWrapMode::Loop, 0.75f, 0.75f},
                                           WrapCase{CurveWrapMode::Loop, 5.5f, 0.5f},
                                           WrapCase{CurveWrapMode::PingPong, 2.25f, 0.75f},
                                           WrapCase{CurveWrapMode::PingPong, 3.25f, 0.25f},
                                           WrapCase{CurveWrapMode::PingPong, 0.75f, 0.25f}));

}  // namespace
}  // namespace engine
