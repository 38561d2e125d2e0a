/*
 * Looks the body up anew at each enabling and pushes it once if KitTarget yields one.
 */
#include "authoring/physics/ApplyForce.h"

#include "authoring/KitTarget.h"

namespace posegame {

void ApplyForce::onEnable() {
    if (engine::SceneObject* object = target.get()) {
        // A target without a rigid body empties rb as well, so an earlier rb is no fallback.
        rb = object->getComponent<engine::Rigidbody>();
    }
    if (engine::Rigidbody* body =
            KitTarget::get(rb, *this, target ? "rigid body on its target" : "rb")) {
        body->addForce(force, forceMode);
    }
}

}  // namespace posegame
