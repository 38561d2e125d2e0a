/*
 * Moves its object along a path by adding to a running distance, which is not wrapped here: the
 * end rule maps it to a point. At speed 2, a frame of 0.5 s adds 1 unit.
 */
#include "gameplay/hints/MoveHandAround.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace posegame {

void MoveHandAround::start() {
    if (!pathCreator) {
        engine::Log::warning("MoveHandAround on '" + name() + "' has no path: the hand stays");
    }
}

void MoveHandAround::update() {
    const engine::PathCreator* path = pathCreator.get();
    if (!path) {
        return;
    }
    dstTravelled += speed * time().deltaTime();
    transform().setPosition(path->vertexPath()->pointAtDistance(dstTravelled, end));
}

}  // namespace posegame
