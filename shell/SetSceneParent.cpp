/*
 * On enable, moves this object out of its level to sit beside the level's root, under the same
 * parent.
 */
#include "shell/SetSceneParent.h"

#include "shell/Level.h"
#include "shell/TransformExtensions.h"

namespace posegame {

void SetSceneParent::onEnable() {
    if (Level* level = TransformExtensions::findLevelParent(transform())) {
        transform().setParent(level->transform().parent());
    }
}

}  // namespace posegame
