/*
 * Places its own object on a path point handed over by the generator, with random spread.
 */
#include "authoring/paths/PathSnappable.h"

#include "engine/core/Transform.h"
#include "shell/utils/RandomUtils.h"

namespace posegame {

void PathSnappable::describe(engine::TypeBuilder<PathSnappable>& type) {
    type.field("enableSnapping", &PathSnappable::enableSnapping);
}

void PathSnappable::snapToPath(const SnapToPathGenerator& generator,
                               const SnapToPathGenerator::PathOrientation& orientation) {
    if (!enableSnapping) {
        return;
    }
    if (generator.snapPosition) {
        float r = RandomUtils::getRange(-1.0f, 1.0f);
        // With r = -0.5 and a variance of 2 the object lands 1 unit from the path, against the
        // normal.
        transform().setPosition(orientation.position +
                                orientation.normal * r * generator.positionRandomVariance);
    }
    if (generator.snapRotation) {
        // A fresh draw, so the turn does not depend on the shift.
        float r = RandomUtils::getRange(-1.0f, 1.0f);
        transform().setRotation(
            orientation.rotation *
            engine::math::angleAxis(r * generator.rotationRandomVariance, engine::math::kUp));
    }
}

}  // namespace posegame
