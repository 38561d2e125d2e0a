/*
 * Builds a move of a UI rectangle to a position kept in a field, in one of two coordinate systems.
 */
#include "shell/tweens/TweenRectTransformMove.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

namespace posegame {

engine::TweenHandle TweenRectTransformMove::getTween() {
    engine::RectTransform* rect = target.get();
    if (!rect) {
        return {};
    }
    // Switching anchor changes what position means. As an anchored position it loses z, so (10,
    // 20, 5) becomes (10, 20); as a world position it keeps all three components.
    engine::Tween tween =
        anchor ? engine::tweens::anchorPos(tweens(), *rect, engine::Vec2(position), duration)
               : engine::tweens::move(tweens(), rect->transform(), position, duration);
    return tween.setRelative(relative).setEase(ease);
}

void TweenRectTransformMove::describe(engine::TypeBuilder<TweenRectTransformMove>& type) {
    using T = TweenRectTransformMove;
    type.field("target", &T::target)
        .field("position", &T::position)
        .field("duration", &T::duration)
        .field("ease", &T::ease)
        .field("relative", &T::relative)
        .field("anchor", &T::anchor);
}

}  // namespace posegame
