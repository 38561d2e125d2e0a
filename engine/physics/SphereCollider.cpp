#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsChecks.h"

namespace engine {

void SphereCollider::setCenter(Vec3 center) {
    if (detail::acceptFinite(*this, "center", center)) {
        center_ = center;
        shapeChanged();
    }
}

void SphereCollider::setRadius(float radius) {
    if (detail::acceptFinite(*this, "radius", radius)) {
        radius_ = radius;
        shapeChanged();
    }
}

}  // namespace engine
