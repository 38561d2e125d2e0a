/*
 * Requests the target's destruction; an empty or already destroyed reference is ignored.
 */
#include "authoring/activation/DestroyGameObject.h"

#include "engine/core/World.h"

namespace posegame {

void DestroyGameObject::destroy() {
    if (engine::SceneObject* target = objectToDelete.get()) {
        world().destroy(*target);
    }
}

}  // namespace posegame
