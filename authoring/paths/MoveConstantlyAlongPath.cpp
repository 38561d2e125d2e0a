/*
 * Advances along a looping path by a fixed step per frame, standing still without a path or
 * target.
 */
#include "authoring/paths/MoveConstantlyAlongPath.h"

#include "engine/core/Time.h"

namespace posegame {

void MoveConstantlyAlongPath::update() {
    engine::Transform* target = targetToSnap.get();
    if (!path || !target) {
        return;
    }
    distance += movementDelta * time().timeScale();
    pullTowards(*target, path->pointAtDistance(distance, engine::EndOfPathInstruction::Loop));
}

}  // namespace posegame
