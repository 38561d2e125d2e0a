#pragma once
// A colour that varies over 0..1: keys of a time and a colour (alpha included), blended
// linearly between neighbours and held past the first and the last. Content writes it as a
// list of {"time": t, "color": c}; an empty gradient is white.

#include "engine/core/Color.h"

#include <vector>

namespace engine {

struct GradientKey {
    float time = 0;
    Color color;

    bool operator==(const GradientKey&) const = default;
};

class Gradient {
public:
    Gradient() = default;
    /// Keys in any order; they are kept sorted by time (equal times keep their order).
    explicit Gradient(std::vector<GradientKey> keys);

    const std::vector<GradientKey>& keys() const { return keys_; }
    void setKeys(std::vector<GradientKey> keys);

    /// The colour at `time`; a NaN time reads as 0.
    Color evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientKey> keys_;
};

}  // namespace engine
