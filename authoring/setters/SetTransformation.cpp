/*
 * Copies this object's placement to another transform once, directly or through tweens that share
 * one duration.
 */
#include "authoring/setters/SetTransformation.h"

#include "authoring/KitTarget.h"
#include "engine/tween/TransformTweens.h"

namespace posegame {

void SetTransformation::start() {
    engine::Transform* placed = KitTarget::get(target, *this, "target");
    if (!placed) {
        return;
    }
    const engine::Transform& own = transform();
    if (animationDuration == 0) {
        // Position and rotation are world values but the scale is local: with this object under a
        // parent scaled by 2 and the target under an unscaled one, the target looks half as big.
        placed->setPositionAndRotation(own.position(), own.rotation());
        placed->setLocalScale(own.localScale());
        return;
    }
    auto& tweens = world().service<engine::TweenManager>();
    engine::tweens::move(tweens, *placed, own.position(), animationDuration);
    engine::tweens::rotate(tweens, *placed, own.rotation(), animationDuration);
    engine::tweens::scale(tweens, *placed, own.localScale(), animationDuration);
}

}  // namespace posegame
