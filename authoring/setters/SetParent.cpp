/*
 * Moves one transform under another, and does nothing unless both references resolve.
 */
#include "authoring/setters/SetParent.h"

#include "authoring/KitTarget.h"

namespace posegame {

void SetParent::setParent() {
    engine::Transform* newParent = KitTarget::get(parent, *this, "parent");
    engine::Transform* moved = KitTarget::get(child, *this, "child");
    if (!newParent || !moved) {
        return;
    }
    // Read before the move, because keeping the world placement rewrites the local position. A
    // child at local (1, 0, 0) under its old parent is then put back at (1, 0, 0) under the new
    // one.
    engine::Vec3 localPosition = moved->localPosition();
    moved->setParent(newParent, true);
    if (keepSameLocalPosition) {
        moved->setLocalPosition(localPosition);
    }
}

void SetParent::describe(engine::TypeBuilder<SetParent>& type) {
    using T = SetParent;
    type.field("parent", &T::parent)
        .field("child", &T::child)
        .field("keepSameLocalPosition", &T::keepSameLocalPosition)
        .method("setParent", &T::setParent);
}

}  // namespace posegame
