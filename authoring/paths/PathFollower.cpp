/*
 * Supplies derived followers with a path and a way to move towards a point on it.
 */
#include "authoring/paths/PathFollower.h"

#include "authoring/KitTarget.h"
#include "engine/core/Time.h"

namespace posegame {

void PathFollower::describe(engine::TypeBuilder<PathFollower>& type) {
    type.field("targetToSnap", &PathFollower::targetToSnap)
        .field("pathCreator", &PathFollower::pathCreator)
        .field("smooth", &PathFollower::smooth)
        .field("maxDistanceMovedPerSecond", &PathFollower::maxDistanceMovedPerSecond);
}

void PathFollower::onEnable() {
    engine::PathCreator* creator = KitTarget::get(pathCreator, *this, "pathCreator");
    // Without a creator any earlier path is dropped, so users of `path` must test it for null.
    path = creator ? creator->vertexPath() : nullptr;
}

// When smooth, a cap of 2 units per second and a 0.02 s frame allow a step of 0.04.
void PathFollower::pullTowards(engine::Transform& target, engine::Vec3 goal) const {
    target.setPosition(
        smooth ? engine::math::moveTowards(target.position(), goal,
                                           maxDistanceMovedPerSecond * time().deltaTime())
               : goal);
}

}  // namespace posegame
