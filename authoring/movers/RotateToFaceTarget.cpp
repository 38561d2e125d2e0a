/*
 * Keeps an object facing another, by a tween at enabling and optionally by a direct write each
 * frame. Both ways go through bothTargets first, which guards the dereferences in facingRotation
 * and limits the warnings by means of `warned_`.
 */
#include "authoring/movers/RotateToFaceTarget.h"

#include "authoring/KitTarget.h"
#include "authoring/movers/KitTween.h"

namespace posegame {

void RotateToFaceTarget::onEnable() {
    warned_ = false;  // each enabling reports a missing reference again
    if (bothTargets(warned_)) {
        // World space, because the facing rotation comes from world positions. The goal is fixed
        // here; only update follows a moving target.
        KitTween::rotateTo(*rotatedObject, facingRotation(), false, duration, engine::kDefaultEase);
    }
}

void RotateToFaceTarget::update() {
    if (rotateConstantlyInUpdate && bothTargets(warned_)) {
        rotatedObject->setRotation(facingRotation());
    }
}

bool RotateToFaceTarget::bothTargets(bool& warned) {
    bool missing = !rotatedObject || !targetToFace;
    if (missing && !warned) {
        if (!rotatedObject) {
            KitTarget::warnMissing(*this, "rotatedObject");
        }
        if (!targetToFace) {
            KitTarget::warnMissing(*this, "targetToFace");
        }
    }
    // Cleared once both are set, so a reference lost later is reported anew.
    warned = missing;
    return !missing;
}

engine::Quat RotateToFaceTarget::facingRotation() {
    engine::Vec3 direction = targetToFace->position() - rotatedObject->position();
    // Seen from (0, 1, 0), a target at (3, 5, 4) gives (3, 4, 4); with y ignored, (3, 0, 4).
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
    // With the offset on the right, it turns about the axes of the rotation already facing the
    // target.
    return engine::math::lookRotation(direction) * offsetQuaternion;
}

void RotateToFaceTarget::describe(engine::TypeBuilder<RotateToFaceTarget>& type) {
    using T = RotateToFaceTarget;
    type.field("targetToFace", &T::targetToFace)
        .field("rotatedObject", &T::rotatedObject)
        .field("duration", &T::duration)
        .field("rotateConstantlyInUpdate", &T::rotateConstantlyInUpdate)
        .field("offset", &T::offset)
        .field("offsetQuaternion", &T::offsetQuaternion)
        .field("ignoreAxis", &T::ignoreAxis);
}

}  // namespace posegame
