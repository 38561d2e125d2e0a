/*
 * Finds the Level above a transform by handing the walk to the general parent search.
 */
#include "shell/utils/TransformExtensions.h"

#include "shell/level/Level.h"

namespace posegame {

Level* TransformExtensions::findLevelParent(const engine::Transform& transform) {
    return TransformUtils::findParent<Level>(&transform, false);
}

}  // namespace posegame
