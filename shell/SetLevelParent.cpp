/*
 * On enable, moves child, or this object when none is set, directly under the enclosing level's
 * root, skipping the root itself, which can't be its own parent.
 */
#include "shell/SetLevelParent.h"

#include "shell/Level.h"
#include "shell/TransformExtensions.h"

namespace posegame {

void SetLevelParent::onEnable() {
    if (!child) {
        child = &transform();
    }
    Level* level = TransformExtensions::findLevelParent(transform());
    if (level && child.get() != &level->transform()) {
        child->setParent(&level->transform());
    }
}

}  // namespace posegame
