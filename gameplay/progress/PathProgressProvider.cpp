/*
 * Caches the vertex path and its length on creation, then each reading projects the moved object
 * onto that path and scores its distance from the ends.
 */
#include "gameplay/progress/PathProgressProvider.h"

#include "engine/core/Math.h"

namespace posegame {

void PathProgressProvider::awake() {
    if (const engine::PathCreator* creator = pathCreator.get()) {
        path = creator->vertexPath();
        pathLength = path ? path->length() : 0;
    }
}

float PathProgressProvider::getProgress() {
    const engine::Transform* moved = movedObject.get();
    if (!path || !moved) {
        return 1;
    }
    float along = path->closestDistanceAlongPath(moved->position());
    float span = progressionPathDistance;
    float progress = 1;
    if (along < span) {
        progress = along / span;
    }
    // On a path of length 10 with span 2, along 9 gives (10 - 9) / 2 = 0.5. Where the two end
    // zones overlap, this one wins.
    if (along > pathLength - span) {
        progress = (pathLength - along) / span;
    }
    return finiteOrOne(engine::math::clamp01(progress));
}

}  // namespace posegame
