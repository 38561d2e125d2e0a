/*
 * Maps a progress value t between 0 and 1 to an eased value and converts curves to and from their
 * text names. ease() settles the ends and the linear curve itself, then hands the rest to one of
 * two switch functions chosen by the curve's place in the enum. Those helpers do no range checks
 * of their own and count on t lying strictly between 0 and 1. Nothing here keeps state between
 * calls.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kHalfPi = math::kPi / 2;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Radians per unit of 10t, so the wave repeats every 3 units, or 0.3 of t.
constexpr float kElastic = 2 * math::kPi / 3;
constexpr float kElasticInOut = 2 * math::kPi / 4.5f;

// Indexed by the enum's numeric value, so the order must match Ease. A surplus name fails to
// compile, but a forgotten one does not.
constexpr std::array<std::string_view, static_cast<size_t>(Ease::Count)> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};

// Four parabolas that each reach 1 where they meet. Since n equals d * d, the first gives 1 at t =
// 1 / d; the second starts there at 0.25 + 0.75 = 1.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-out form of an in-curve given as a power of t.
float inOutPower(float t, float power) {
    // The second half is the first turned about (0.5, 0.5): with power 3, t = 0.25 gives 0.0625
    // and t = 0.75 gives 0.9375.
    return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

float easeSineToCirc(Ease curve, float t) {
    switch (curve) {
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1 - std::cos(math::kPi * t)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic:
            return inOutPower(t, 3);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return inOutPower(t, 4);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return inOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        // A curve sent to the wrong switch ends here and silently runs linearly.
        default:
            return t;
    }
}

float easeBackToBounce(Ease curve, float t) {
    switch (curve) {
        case Ease::InBack:
            // Dips below 0 before rising, to about -0.1 near t = 0.42, so callers must accept
            // results outside 0 to 1.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            float u = 2 * t;
            if (t < 0.5f) {
                return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            }
            u -= 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
        case Ease::InElastic:
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic: {
            // At t = 0.5 the sine is -1, so both halves give 0.5 and join.
            float wave = std::sin((20 * t - 11.125f) * kElasticInOut);
            return t < 0.5f ? -std::exp2(20 * t - 10) * wave / 2
                            : std::exp2(10 - 20 * t) * wave / 2 + 1;
        }
        case Ease::InBounce:
            // In-bounce is the out-bounce run backwards and flipped.
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
        default:
            return t;
    }
}

}  // namespace

float ease(Ease curve, float t) {
    // Written as a negation so that NaN also returns 0. Curves such as InExpo, whose formula gives
    // 2^-10 at t = 0, start at exactly 0 this way.
    if (!(t > 0)) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    if (curve == Ease::Linear) {
        return t;
    }
    // Relies on every curve handled by easeSineToCirc standing before InBack in the enum.
    return curve < Ease::InBack ? easeSineToCirc(curve, t) : easeBackToBounce(curve, t);
}

std::string_view easeName(Ease curve) {
    // at() throws std::out_of_range for a value with no entry, such as Ease::Count.
    return kNames.at(static_cast<size_t>(curve));
}

std::optional<Ease> parseEase(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, including case.
        if (kNames[i] == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

}  // namespace engine
