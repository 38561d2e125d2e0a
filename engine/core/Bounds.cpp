/*
 * Grows, tests and measures axis-aligned boxes by way of their corners. Growing rebuilds the box
 * from its new corners, and points or boxes that only touch a face count as inside or
 * intersecting.
 */
#include "engine/core/Bounds.h"

namespace engine {

Bounds Bounds::fromMinMax(Vec3 min, Vec3 max) {
    // The constructor takes a full size and halves it: on one axis, min 2 and max 6 give centre 4
    // and extents 2.
    return Bounds((min + max) * 0.5f, max - min);
}

void Bounds::encapsulate(Vec3 point) {
    *this = fromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
    *this = fromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

void Bounds::expand(float amount) {
    // `amount` is added to the full size, so each face moves by half of it: size 2 expanded by 1
    // becomes 3.
    extents += Vec3(amount * 0.5f);
}

bool Bounds::contains(Vec3 point) const {
    Vec3 lo = min();
    Vec3 hi = max();
    return point.x >= lo.x && point.y >= lo.y && point.z >= lo.z && point.x <= hi.x &&
           point.y <= hi.y && point.z <= hi.z;
}

bool Bounds::intersects(const Bounds& other) const {
    Vec3 lo = min();
    Vec3 hi = max();
    Vec3 otherLo = other.min();
    Vec3 otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

Vec3 Bounds::closestPoint(Vec3 point) const {
    return glm::clamp(point, min(), max());
}

float Bounds::sqrDistance(Vec3 point) const {
    Vec3 d = point - closestPoint(point);
    return glm::dot(d, d);
}

}  // namespace engine
