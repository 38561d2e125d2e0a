#pragma once
// Searches phrased on a transform: all matches as a new list, the level a node belongs to,
// and the game controller among the scene roots. Main thread; see TransformUtils.

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "shell/utils/TransformUtils.h"

#include <vector>

namespace posegame {

class Level;

class TransformExtensions {
public:
    template <class T>
    static std::vector<T*> findAll(const engine::Transform& transform, int depth,
                                   bool includeInactive) {
        std::vector<T*> found;
        TransformUtils::findAll<T>(&transform, found, depth, includeInactive);
        return found;
    }
    /// The Level above `transform` (its own one excluded), or nullptr.
    static Level* findLevelParent(const engine::Transform& transform);
    /// The active game controller (of type Game, the controller's class) on a scene root, or
    /// nullptr. A template: the controller sits above this folder.
    template <class Game>
    static Game* getGameManager(const engine::World& world) {
        return TransformUtils::findInScene<Game>(world, 1, false);
    }
};

}  // namespace posegame
