/*
 * Builds a turn whose amount is read from the rotation of this behaviour's own object, or an empty
 * handle without a target.
 */
#include "shell/tweens/TweenRotateBy.h"

#include "engine/tween/TransformTweens.h"

namespace posegame {

engine::TweenHandle TweenRotateBy::getTween() {
    engine::Transform* turned = target.get();
    if (!turned) {
        return {};
    }
    // localSpace chooses only the axes of the turn; the angles are this object's local ones either
    // way.
    return engine::tweens::rotateBy(tweens(), *turned, transform().localEulerAngles(), duration,
                                    localSpace ? engine::Space::Self : engine::Space::World,
                                    engine::RotateMode::Shortest)
        .setEase(ease);
}

void TweenRotateBy::describe(engine::TypeBuilder<TweenRotateBy>& type) {
    using T = TweenRotateBy;
    type.field("target", &T::target)
        .field("duration", &T::duration)
        .field("ease", &T::ease)
        .field("localSpace", &T::localSpace)
        .field("relative", &T::relative);
}

}  // namespace posegame
