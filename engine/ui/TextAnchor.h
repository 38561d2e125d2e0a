#pragma once
// Where content sits inside a rectangle: texts align by it and layout groups place their
// children by it. Upper rows first, left to right.

#include "engine/core/Math.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The anchor as fractions of a rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline Vec2 anchorFraction(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace engine
