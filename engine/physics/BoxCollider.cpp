/*
 * Stores a box's centre and size. A setter keeps the value and calls shapeChanged() only if
 * detail::acceptFinite() accepts it, so a refused value leaves the old box in place.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsChecks.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void BoxCollider::describe(TypeBuilder<BoxCollider>& type) {
    type.field("center", &BoxCollider::center_).field("size", &BoxCollider::size_);
}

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
