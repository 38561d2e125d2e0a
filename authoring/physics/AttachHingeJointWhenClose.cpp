/*
 * Adds the joint to the primary body's own object, then connects it; without a primary body no
 * joint is created.
 */
#include "authoring/physics/AttachHingeJointWhenClose.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/HingeJoint.h"

namespace posegame {

void AttachHingeJointWhenClose::start() {
    if (engine::Rigidbody* primary = primaryRb.get()) {
        auto& hinge = primary->sceneObject().addComponent<engine::HingeJoint>();
        hinge.setConnectedBody(connectedRb.get());
    }
}

}  // namespace posegame
