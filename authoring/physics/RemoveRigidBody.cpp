/*
 * Looks up the body and hands it to the world for destruction; an empty target or an object
 * without a body is passed over.
 */
#include "authoring/physics/RemoveRigidBody.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace posegame {

void RemoveRigidBody::start() {
    if (engine::SceneObject* object = target.get()) {
        if (auto* body = object->getComponent<engine::Rigidbody>()) {
            world().destroy(*body);
        }
    }
}

}  // namespace posegame
