#pragma once
// Standard easing curves: map a tween's linear progress in [0, 1] to an eased progress.
// Pure functions, callable from anywhere; names round-trip with content files ("OutCubic").

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

/// The easing of a tween for which none is named.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased progress of `t`; `t` is clamped to [0, 1], and every curve gives exactly 0 at 0
/// and 1 at 1 (Back and Elastic overshoot in between).
float ease(Ease curve, float t);

/// The curve's name as content files spell it ("InOutSine").
std::string_view easeName(Ease curve);
/// The curve of that exact name, or nothing for an unknown name (the caller reports it with
/// the place the name came from).
std::optional<Ease> parseEase(std::string_view name);

}  // namespace engine
