/*
 * Looks up a layer by name at start and applies it to the object's whole subtree.
 */
#include "authoring/props/BouncyObstacle.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

void BouncyObstacle::describe(engine::TypeBuilder<BouncyObstacle>& type) {
    type.field("bounceBack", &BouncyObstacle::bounceBack)
        .field("stop", &BouncyObstacle::stop)
        .field("bounceBackOnlyOnce", &BouncyObstacle::bounceBackOnlyOnce);
}

void BouncyObstacle::start() {
    int layer = world().layers().indexOf("BouncyObstacle");
    // A negative index means the layer does not exist; returning here keeps that index from being
    // applied to the objects.
    if (layer < 0) {
        engine::Log::warning("BouncyObstacle on '" + name() +
                             "': the World has no layer \"BouncyObstacle\"; the layer is kept");
        return;
    }
    TransformUtils::setLayerRecursively(transform(), layer);
}

}  // namespace posegame
