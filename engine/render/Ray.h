#pragma once
// A half-line from `origin` along the unit vector `direction`, in world space. Cameras make
// them from screen points and physics casts them; a plain value, usable anywhere.

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction = math::kForward;

    Ray() = default;
    /// `direction` is normalised (a zero direction stays zero).
    Ray(Vec3 origin, Vec3 direction)
        : origin(origin), direction(math::normalizedOrZero(direction)) {}

    /// The point `distance` world units along the ray.
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
