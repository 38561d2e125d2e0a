/*
 * Looks the collider up once at start, while getTopY reads its bounds anew on each call.
 */
#include "authoring/props/Wall.h"

#include "shell/utils/TransformUtils.h"

namespace posegame {

void Wall::start() {
    collider = TransformUtils::find<engine::Collider>(&transform());
}

float Wall::getTopY() const {
    const engine::Collider* found = collider.get();
    return found ? found->bounds().max().y : transform().position().y;
}

}  // namespace posegame
