#include "authoring/physics/AddRigidBody.h"

#include "engine/physics/Rigidbody.h"

namespace posegame {

void AddRigidBody::start() {
    engine::SceneObject* object = target.get();
    // A second body on one object would fight the first over its colliders.
    if (object && !object->getComponent<engine::Rigidbody>()) {
        object->addComponent<engine::Rigidbody>();
    }
}

}  // namespace posegame
