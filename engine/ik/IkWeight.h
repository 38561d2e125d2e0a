#pragma once
// The one rule every IK weight follows: 0..1, values outside clamped, NaN and infinities 0
// (a weight that went bad must not poison the pose).

#include "engine/core/Math.h"

#include <cmath>

namespace engine {

inline float clampIkWeight(float value) {
    return std::isfinite(value) ? math::clamp01(value) : 0.0f;
}

}  // namespace engine
