/*
 * Finds a Level from a transform and a GameManager from a world by forwarding to the search
 * templates of TransformUtils.
 */
#include "shell/TransformExtensions.h"

#include "shell/GameManager.h"
#include "shell/Level.h"

namespace posegame {

Level* TransformExtensions::findLevelParent(const engine::Transform& transform) {
    return TransformUtils::findParent<Level>(&transform, false);
}

GameManager* TransformExtensions::getGameManager(const engine::World& world) {
    return TransformUtils::findInScene<GameManager>(world, 1, false);
}

}  // namespace posegame
