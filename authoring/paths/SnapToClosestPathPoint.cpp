#include "authoring/paths/SnapToClosestPathPoint.h"

#include "authoring/KitTarget.h"
#include "engine/core/Time.h"

namespace posegame {

void SnapToClosestPathPoint::describe(engine::TypeBuilder<SnapToClosestPathPoint>& type) {
    type.field("targetToSnap", &SnapToClosestPathPoint::targetToSnap)
        .field("pathCreator", &SnapToClosestPathPoint::pathCreator)
        .field("smooth", &SnapToClosestPathPoint::smooth)
        .field("maxDistanceMovedPerSecond", &SnapToClosestPathPoint::maxDistanceMovedPerSecond)
        .field("snapImmediatelyWhenEnabled", &SnapToClosestPathPoint::snapImmediatelyWhenEnabled);
}

void SnapToClosestPathPoint::onEnable() {
    engine::PathCreator* creator = KitTarget::get(pathCreator, *this, "pathCreator");
    path = creator ? creator->vertexPath() : nullptr;
    engine::Transform* target = targetToSnap.get();
    if (path && target && snapImmediatelyWhenEnabled) {
        target->setPosition(path->closestPointOnPath(target->position()));
    }
}

void SnapToClosestPathPoint::update() {
    engine::Transform* target = targetToSnap.get();
    if (!path || !target) {
        return;
    }
    engine::Vec3 goal = path->closestPointOnPath(target->position());
    target->setPosition(
        smooth ? engine::math::moveTowards(target->position(), goal,
                                           maxDistanceMovedPerSecond * time().deltaTime())
               : goal);
}

}  // namespace posegame
