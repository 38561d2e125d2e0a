/*
 * Builds this frame's turn from Euler angles and multiplies it onto the target's rotation.
 */
#include "authoring/motion/RotateConstantly.h"

#include "engine/core/Time.h"

namespace posegame {

void RotateConstantly::update() {
    engine::Transform* rotated = target.get();
    if (!rotated) {
        return;
    }
    // An `angleDelta` of (0, 90, 0) with multiplier 2 and a frame of 0.1 s gives 18 degrees about
    // y.
    const engine::Quat step = engine::math::fromEuler(angleDelta * multiplier * time().deltaTime());
    if (localSpace) {
        rotated->setLocalRotation(rotated->localRotation() * step);
    } else {
        // The step is on the right here too, so both modes turn about the target's own axes.
        rotated->setRotation(rotated->rotation() * step);
    }
}

void RotateConstantly::describe(engine::TypeBuilder<RotateConstantly>& type) {
    type.field("target", &RotateConstantly::target)
        .field("angleDelta", &RotateConstantly::angleDelta)
        .field("localSpace", &RotateConstantly::localSpace)
        .field("multiplier", &RotateConstantly::multiplier);
    type.method("setMultiplier", &RotateConstantly::setMultiplier);
}

}  // namespace posegame
