/*
 * Builds a turn that ends at an orientation read from this behaviour's own object.
 */
#include "shell/tweens/TweenRotateTo.h"

#include "engine/tween/TransformTweens.h"

namespace posegame {

engine::TweenHandle TweenRotateTo::getTween() {
    engine::Transform* turned = target.get();
    if (!turned) {
        return {};
    }
    // Both branches read the local rotation of this object. Without localSpace its angles are used
    // as world angles, so the rotation of this object's parent does not enter the result.
    engine::Tween tween =
        localSpace
            ? engine::tweens::localRotate(tweens(), *turned, transform().localRotation(), duration)
            : engine::tweens::rotate(tweens(), *turned, transform().localEulerAngles(), duration,
                                     engine::RotateMode::Shortest);
    return tween.setRelative(relative).setEase(ease);
}

void TweenRotateTo::describe(engine::TypeBuilder<TweenRotateTo>& type) {
    using T = TweenRotateTo;
    type.field("target", &T::target)
        .field("duration", &T::duration)
        .field("ease", &T::ease)
        .field("localSpace", &T::localSpace)
        .field("relative", &T::relative);
}

}  // namespace posegame
