/*
 * Stores a sphere's centre and radius and calls shapeChanged() after each accepted change.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsChecks.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void SphereCollider::describe(TypeBuilder<SphereCollider>& type) {
    type.field("center", &SphereCollider::center_).field("radius", &SphereCollider::radius_);
}

void SphereCollider::setCenter(Vec3 center) {
    if (detail::acceptFinite(*this, "center", center)) {
        center_ = center;
        shapeChanged();
    }
}

void SphereCollider::setRadius(float radius) {
    // A negative radius is stored as given; the shape builder takes its absolute value, so -0.5
    // collides like 0.5.
    if (detail::acceptFinite(*this, "radius", radius)) {
        radius_ = radius;
        shapeChanged();
    }
}

}  // namespace engine
