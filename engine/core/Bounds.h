#pragma once
// An axis-aligned box by centre and half-size (extents), in whatever space its user chooses.

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};

    Bounds() = default;
    /// `size` is the full size of the box, twice its extents.
    Bounds(Vec3 center, Vec3 size) : center(center), extents(size * 0.5f) {}
    static Bounds fromMinMax(Vec3 min, Vec3 max);

    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }

    /// Grows the box to hold `point`.
    void encapsulate(Vec3 point);
    /// Grows the box to hold `other`, zero-size boxes (points) included.
    void encapsulate(const Bounds& other);
    void expand(float amount);
    bool contains(Vec3 point) const;
    bool intersects(const Bounds& other) const;
    /// The point of the box nearest to `point` (the point itself when inside).
    Vec3 closestPoint(Vec3 point) const;
    float sqrDistance(Vec3 point) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
