/*
 * Copies the animator's root position, but not its rotation, to the parent transform; without a
 * parent nothing moves.
 */
#include "authoring/animation/ManualRootMotion.h"

#include "engine/core/Transform.h"

namespace posegame {

void ManualRootMotion::onAnimatorMove(engine::Animator& machine) {
    if (engine::Transform* parent = transform().parent()) {
        parent->setPosition(machine.rootPosition());
    }
}

}  // namespace posegame
