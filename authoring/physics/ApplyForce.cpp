#include "authoring/physics/ApplyForce.h"

namespace posegame {

void ApplyForce::onEnable() {
    if (engine::SceneObject* object = target.get()) {
        rb = object->getComponent<engine::Rigidbody>();
    }
    if (engine::Rigidbody* body = rb.get()) {
        body->addForce(force, forceMode);
    }
}

}  // namespace posegame
