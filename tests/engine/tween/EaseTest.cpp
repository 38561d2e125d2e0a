/*
 * Checks the easing curves against a table of known values and the conversion between curves and
 * their names. The table is tied to the enum by its size, so a curve added without a row fails the
 * test before any value is compared. The remaining tests cover progress outside the range, name
 * parsing and the default curve.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct CurvePoint {
    Ease curve;
    float atHalf;  // the curve's value at t = 0.5, from its textbook formula
};

// Every curve is 0 at 0 and 1 at 1; the middle tells the curves apart.
const CurvePoint kCurves[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryCurveMatchesItsKnownValuesAtStartMiddleAndEnd) {
    ASSERT_EQ(std::size(kCurves), static_cast<size_t>(Ease::Count));
    for (const CurvePoint& point : kCurves) {
        SCOPED_TRACE(std::string(easeName(point.curve)));
        // Both ends are compared exactly, with no tolerance, unlike the middle: a finished curve
        // must give 1 itself, not a value close to it.
        EXPECT_EQ(ease(point.curve, 0.0f), 0.0f);
        EXPECT_NEAR(ease(point.curve, 0.5f), point.atHalf, 1e-5f);
        EXPECT_EQ(ease(point.curve, 1.0f), 1.0f);
    }
}

// The input is clamped, not the result. Inside the range OutBack may still overshoot, as its
// 1.0877 at the half shows.
TEST(EaseTest, ProgressOutsideZeroToOneIsClamped) {
    EXPECT_EQ(ease(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(ease(Ease::InElastic, 1.5f), 1.0f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreNotGuessed) {
    // Walks the enum by number, which relies on its values running from 0 to Count without gaps.
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        Ease curve = static_cast<Ease>(i);
        EXPECT_EQ(parseEase(easeName(curve)), curve) << easeName(curve);
    }
    EXPECT_EQ(easeName(Ease::OutCubic), "OutCubic");
    // Matching is by case and by whole name: neither a lower-case spelling nor one extra letter is
    // accepted.
    EXPECT_EQ(parseEase("outcubic"), std::nullopt);
    EXPECT_EQ(parseEase("OutCubicc"), std::nullopt);
    EXPECT_EQ(parseEase(""), std::nullopt);
}

TEST(EaseTest, UnnamedEasingIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
