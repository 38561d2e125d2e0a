#pragma once
// An axis-aligned 2D rectangle by its lower-left corner and its size, in whatever space its
// user names (a RectTransform's local space, canvas units, screen pixels). A plain value.

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    /// The lower-left corner.
    Vec2 position{0};
    Vec2 size{0};

    Rect() = default;
    Rect(Vec2 position, Vec2 size) : position(position), size(size) {}
    Rect(float x, float y, float width, float height) : position(x, y), size(width, height) {}
    static Rect fromMinMax(Vec2 min, Vec2 max) { return {min, max - min}; }

    float x() const { return position.x; }
    float y() const { return position.y; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    Vec2 min() const { return position; }
    Vec2 max() const { return position + size; }
    Vec2 center() const { return position + size * 0.5f; }
    /// Edges included.
    bool contains(Vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x <= position.x + size.x &&
               point.y <= position.y + size.y;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
