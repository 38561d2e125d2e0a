#include "authoring/movers/RotateToFaceTarget.h"

#include "authoring/movers/KitTween.h"

namespace posegame {

void RotateToFaceTarget::onEnable() {
    if (rotatedObject && targetToFace) {
        KitTween::rotateTo(*rotatedObject, facingRotation(), false, duration, engine::kDefaultEase);
    }
}

void RotateToFaceTarget::update() {
    if (rotateConstantlyInUpdate && rotatedObject && targetToFace) {
        rotatedObject->setRotation(facingRotation());
    }
}

engine::Quat RotateToFaceTarget::facingRotation() {
    engine::Vec3 direction = targetToFace->position() - rotatedObject->position();
    if (ignoreAxis.x) {
        direction.x = 0;
    }
    if (ignoreAxis.y) {
        direction.y = 0;
    }
    if (ignoreAxis.z) {
        direction.z = 0;
    }
    offsetQuaternion = engine::math::fromEuler(offset);
    return engine::math::lookRotation(direction) * offsetQuaternion;
}

void RotateToFaceTarget::describe(engine::TypeBuilder<RotateToFaceTarget>& type) {
    using T = RotateToFaceTarget;
    type.field("targetToFace", &T::targetToFace)
        .field("rotatedObject", &T::rotatedObject)
        .field("duration", &T::duration)
        .field("rotateConstantlyInUpdate", &T::rotateConstantlyInUpdate)
        .field("offset", &T::offset)
        .field("offsetQuaternion", &T::offsetQuaternion);
}

}  // namespace posegame
