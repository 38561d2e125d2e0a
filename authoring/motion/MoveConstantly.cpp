/*
 * Adds a step scaled by frame time to the target's world position.
 */
#include "authoring/motion/MoveConstantly.h"

#include "authoring/KitTarget.h"

#include "engine/core/Time.h"

namespace posegame {

void MoveConstantly::update() {
    if (engine::Transform* moved = KitTarget::get(target, *this, "target", warned_)) {
        // With `moveDelta` (1, 0, 0), multiplier 2 and a frame of 0.5 s, the target moves 1 unit
        // along x.
        moved->setPosition(moved->position() + moveDelta * multiplier * time().deltaTime());
    }
}

void MoveConstantly::describe(engine::TypeBuilder<MoveConstantly>& type) {
    type.field("target", &MoveConstantly::target)
        .field("moveDelta", &MoveConstantly::moveDelta)
        .field("multiplier", &MoveConstantly::multiplier);
    type.method("setMultiplier", &MoveConstantly::setMultiplier);
}

}  // namespace posegame
