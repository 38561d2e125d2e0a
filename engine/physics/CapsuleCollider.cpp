/*
 * Holds a capsule's dimensions and checks them as they come in, by setter or by content. A setter
 * stores an accepted value and then calls shapeChanged(), which passes the change on to the
 * physics scene when the collider has a proxy there. Values written through the bound fields
 * bypass the setters, so awake() checks the direction again.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/PhysicsChecks.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& type) {
    type.field("center", &CapsuleCollider::center_)
        .field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::awake() {
    if (direction_ < 0 || direction_ > 2) {
        detail::refuse(*this, "direction", "0, 1 or 2");
        direction_ = kDefaultDirection;
    }
}

void CapsuleCollider::setCenter(Vec3 center) {
    if (detail::acceptFinite(*this, "center", center)) {
        center_ = center;
        shapeChanged();
    }
}

void CapsuleCollider::setRadius(float radius) {
    if (detail::acceptFinite(*this, "radius", radius)) {
        radius_ = radius;
        shapeChanged();
    }
}

void CapsuleCollider::setHeight(float height) {
    if (detail::acceptFinite(*this, "height", height)) {
        height_ = height;
        shapeChanged();
    }
}

void CapsuleCollider::setDirection(int axis) {
    if (axis < 0 || axis > 2) {
        detail::refuse(*this, "direction", "0, 1 or 2");
        return;
    }
    // Setting the current axis again still reports a change.
    direction_ = axis;
    shapeChanged();
}

}  // namespace engine
