/*
 * Subtracts before testing: 0.5 ends on the second 0.25 s frame.
 */
#include "authoring/activation/DestroyObj.h"

#include "engine/core/World.h"

namespace posegame {

void DestroyObj::update() {
    timer -= time().deltaTime();
    if (timer <= 0) {
        world().destroy(sceneObject());
    }
}

}  // namespace posegame
