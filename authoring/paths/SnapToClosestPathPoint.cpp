/*
 * The closest-point query on the inherited path serves two routes: enabling may write the point
 * straight to the target, while each update hands it to the base's pullTowards.
 */
#include "authoring/paths/SnapToClosestPathPoint.h"

namespace posegame {

void SnapToClosestPathPoint::onEnable() {
    PathFollower::onEnable();
    engine::Transform* target = targetToSnap.get();
    if (path && target && snapImmediatelyWhenEnabled) {
        target->setPosition(path->closestPointOnPath(target->position()));
    }
}

void SnapToClosestPathPoint::update() {
    if (engine::Transform* target = targetToSnap.get(); path && target) {
        pullTowards(*target, path->closestPointOnPath(target->position()));
    }
}

}  // namespace posegame
