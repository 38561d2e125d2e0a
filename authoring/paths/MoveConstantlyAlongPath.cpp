#include "authoring/paths/MoveConstantlyAlongPath.h"

#include "authoring/KitTarget.h"
#include "engine/core/Time.h"

namespace posegame {

void MoveConstantlyAlongPath::describe(engine::TypeBuilder<MoveConstantlyAlongPath>& type) {
    type.field("targetToSnap", &MoveConstantlyAlongPath::targetToSnap)
        .field("pathCreator", &MoveConstantlyAlongPath::pathCreator)
        .field("smooth", &MoveConstantlyAlongPath::smooth)
        .field("maxDistanceMovedPerSecond", &MoveConstantlyAlongPath::maxDistanceMovedPerSecond)
        .field("movementDelta", &MoveConstantlyAlongPath::movementDelta)
        .field("distance", &MoveConstantlyAlongPath::distance);
}

void MoveConstantlyAlongPath::onEnable() {
    engine::PathCreator* creator = KitTarget::get(pathCreator, *this, "pathCreator");
    path = creator ? creator->vertexPath() : nullptr;
}

void MoveConstantlyAlongPath::update() {
    engine::Transform* target = targetToSnap.get();
    if (!path || !target) {
        return;
    }
    distance += movementDelta * time().timeScale();
    engine::Vec3 goal = path->pointAtDistance(distance, engine::EndOfPathInstruction::Loop);
    target->setPosition(
        smooth ? engine::math::moveTowards(target->position(), goal,
                                           maxDistanceMovedPerSecond * time().deltaTime())
               : goal);
}

}  // namespace posegame
