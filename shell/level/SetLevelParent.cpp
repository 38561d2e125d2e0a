/*
 * Reparents child to the level found above this object, or leaves it where it is when there is
 * none.
 */
#include "shell/level/SetLevelParent.h"

#include "shell/level/Level.h"
#include "shell/utils/TransformExtensions.h"

namespace posegame {

void SetLevelParent::onEnable() {
    if (!child) {
        child = &transform();
    }
    Level* level = TransformExtensions::findLevelParent(transform());
    // A level cannot become its own parent, so a child that is the level's transform is skipped.
    if (level && child.get() != &level->transform()) {
        child->setParent(&level->transform());
    }
}

}  // namespace posegame
