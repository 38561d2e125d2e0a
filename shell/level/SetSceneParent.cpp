/*
 * Takes the level's own parent as the new parent; with no level above, the object stays where it
 * is.
 */
#include "shell/level/SetSceneParent.h"

#include "shell/level/Level.h"
#include "shell/utils/TransformExtensions.h"

namespace posegame {

void SetSceneParent::onEnable() {
    if (Level* level = TransformExtensions::findLevelParent(transform())) {
        transform().setParent(level->transform().parent());
    }
}

}  // namespace posegame
