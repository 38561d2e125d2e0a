/*
 * Shifts one transform and zeroes another, doing nothing unless both are found.
 */
#include "authoring/setters/ResetChildPositionAndMoveParent.h"

#include "authoring/KitTarget.h"

namespace posegame {

void ResetChildPositionAndMoveParent::onEnable() {
    engine::Transform* moved = KitTarget::get(parent, *this, "parent");
    engine::Transform* reset = KitTarget::get(child, *this, "child");
    if (!moved || !reset) {
        return;
    }
    // Must precede the reset, which changes the position read here: x = 1 and x = 3 give 4.
    moved->setPosition(moved->position() + reset->position());
    reset->setLocalPosition(engine::Vec3(0));
}

}  // namespace posegame
