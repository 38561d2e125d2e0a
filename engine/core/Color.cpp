/*
 * Converts colours to and from hex text and blends them channel by channel.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {

namespace {

// Value 0..15 of a hex digit in either case, or -1 for any other character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
    // Both accepted lengths leave an even number of digits after '#', so reading text[i + 1] below
    // stays in range.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // Alpha starts at 1 because the six-digit form never writes it.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        int high = hexDigit(text[i]);
        int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "80" gives 8 * 16 + 0 = 128, which becomes about 0.502.
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::toHex() const {
    auto byte = [](float v) {
        // Rounds to the nearest step: 0.5 gives 127.5, then 128, written as "80".
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Color::lerp(Color from, Color to, float t) {
    return lerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
}

// A `t` outside 0..1 carries on past the end colours.
Color Color::lerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}

}  // namespace engine
