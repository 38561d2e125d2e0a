/*
 * Keeps one current colour that the chained calls change in place. As each chain works on the same
 * instance, read the result with get() before starting another.
 */
#include "shell/utils/ColorUtils.h"

#include "engine/log/Log.h"

#include <cmath>
#include <string>

namespace posegame {

ColorUtils& ColorUtils::shared() {
    static ColorUtils instance;
    return instance;
}

ColorUtils& ColorUtils::set(engine::Color color) {
    shared().color_ = color;
    return shared();
}

ColorUtils& ColorUtils::set(std::string_view hex) {
    std::string digits(hex);
    // Prefixes are removed wherever they occur, so "#0xFF0000" becomes "FF0000" before a single
    // "#" is put back for parsing.
    for (std::string_view prefix : {"0x", "#"}) {
        for (size_t at = digits.find(prefix); at != std::string::npos; at = digits.find(prefix)) {
            digits.erase(at, prefix.size());
        }
    }
    if (auto color = engine::Color::fromHex("#" + digits)) {
        shared().color_ = *color;
    } else {
        engine::Log::error("Not a hex colour: \"" + std::string(hex) + "\"");
    }
    return shared();
}

ColorUtils& ColorUtils::intensity(float i) {
    // 1 doubles the channels and -1 halves them; results are not clamped, so 0.8 can become 1.6.
    float factor = std::pow(2.0f, i);
    // Alpha is overwritten here, so call a() after intensity() to keep another value.
    color_ = {color_.r * factor, color_.g * factor, color_.b * factor, 1.0f};
    return *this;
}

ColorUtils& ColorUtils::a(float alpha) {
    color_.a = alpha;
    return *this;
}

bool ColorUtils::equalRgb(engine::Color a, engine::Color b) {
    // Not transitive: 0 matches 0.06 and 0.06 matches 0.12, but 0 does not match 0.12.
    return std::abs(a.r - b.r) < 0.1f && std::abs(a.g - b.g) < 0.1f && std::abs(a.b - b.b) < 0.1f;
}

}  // namespace posegame
