/*
 * Keeps colour keys sorted by time and finds the two around a given time to blend between. The
 * search depends on that order, so keys are replaced as a whole and sorted on the way in.
 */
#include "engine/core/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

Gradient::Gradient(std::vector<GradientKey> keys) {
    setKeys(std::move(keys));
}

void Gradient::setKeys(std::vector<GradientKey> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

Color Gradient::evaluate(float time) const {
    if (keys_.empty()) {
        return Color::white();
    }
    if (std::isnan(time)) {
        // NaN compares false with every key and would otherwise end up at the last colour.
        time = 0;
    }
    auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const GradientKey& key) { return t < key.time; });
    if (after == keys_.begin()) {
        return keys_.front().color;
    }
    if (after == keys_.end()) {
        return keys_.back().color;
    }
    // `after` is the first key strictly later than `time`, so the span is above zero even where
    // keys share a time. With keys at 0.2 and 0.6, time 0.3 blends by 0.1 / 0.4 = 0.25.
    const GradientKey& before = *(after - 1);
    float span = after->time - before.time;
    return Color::lerp(before.color, after->color, (time - before.time) / span);
}

}  // namespace engine
