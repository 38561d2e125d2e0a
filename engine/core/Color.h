#pragma once
// An RGBA colour with float channels in [0, 1] (values outside are kept, as HDR colours are).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    /// Parses "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Color> fromHex(std::string_view text);
    /// "#RRGGBBAA", channels clamped to [0, 1].
    std::string toHex() const;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Channel-wise blend, `t` clamped to [0, 1].
    static Color lerp(Color from, Color to, float t);
    static Color lerpUnclamped(Color from, Color to, float t);

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
