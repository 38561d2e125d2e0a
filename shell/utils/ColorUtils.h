#pragma once
// Colour conveniences in a chained style: ColorUtils::set("#FF000080").intensity(1).get().
// One shared instance holds the current colour; main thread only.

#include "engine/core/Color.h"

#include <string_view>

namespace posegame {

class ColorUtils {
public:
    /// Makes `color` the current colour; returns the shared instance.
    static ColorUtils& set(engine::Color color);
    /// The same from hex text: "0x" and "#" dropped, then RRGGBB or RRGGBBAA (alpha 1 without
    /// it). Text that is no such colour is logged and leaves the current colour as it was.
    static ColorUtils& set(std::string_view hex);

    /// Multiplies red, green and blue by 2^i; alpha becomes 1.
    ColorUtils& intensity(float i);
    /// Sets alpha.
    ColorUtils& a(float alpha);
    engine::Color get() const { return color_; }

    /// Red, green and blue each differ by less than 0.1 (alpha ignored).
    static bool equalRgb(engine::Color a, engine::Color b);

private:
    static ColorUtils& shared();

    engine::Color color_;
};

}  // namespace posegame
