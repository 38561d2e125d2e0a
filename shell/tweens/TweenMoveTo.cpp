/*
 * Builds a move that ends where this behaviour's own object stands, so that object serves as the
 * marker for the target.
 */
#include "shell/tweens/TweenMoveTo.h"

#include "engine/tween/TransformTweens.h"

namespace posegame {

engine::TweenHandle TweenMoveTo::getTween() {
    engine::Transform* moved = target.get();
    if (!moved) {
        return {};
    }
    // localSpace picks the tween and the coordinate together: a local position only makes sense
    // for localMove, a world position for move.
    engine::Tween tween =
        localSpace
            ? engine::tweens::localMove(tweens(), *moved, transform().localPosition(), duration)
            : engine::tweens::move(tweens(), *moved, transform().position(), duration);
    return tween.setRelative(relative).setEase(ease);
}

void TweenMoveTo::describe(engine::TypeBuilder<TweenMoveTo>& type) {
    using T = TweenMoveTo;
    type.field("target", &T::target)
        .field("duration", &T::duration)
        .field("ease", &T::ease)
        .field("localSpace", &T::localSpace)
        .field("relative", &T::relative);
}

}  // namespace posegame
