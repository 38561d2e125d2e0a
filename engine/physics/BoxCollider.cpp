#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsChecks.h"

namespace engine {

void BoxCollider::setCenter(Vec3 center) {
    if (detail::acceptFinite(*this, "center", center)) {
        center_ = center;
        shapeChanged();
    }
}

void BoxCollider::setSize(Vec3 size) {
    if (detail::acceptFinite(*this, "size", size)) {
        size_ = size;
        shapeChanged();
    }
}

}  // namespace engine
