/*
 * Moves a UI rectangle in a loop and keeps the tween in tweener. Enabling stops the old move,
 * resets the rectangle and then starts a new one, in that order.
 */
#include "shell/tweens/TweenUiMove.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

namespace posegame {

engine::TweenHandle TweenUiMove::getTween() {
    engine::RectTransform* rect = target.get();
    if (!rect) {
        return {};
    }
    engine::Tween tween =
        anchor ? engine::tweens::anchorPos(tweens(), *rect, engine::Vec2(position), duration)
               : engine::tweens::move(tweens(), rect->transform(), position, duration);
    // Storing the tween is what lets the next onEnable() kill it.
    tweener = tween.setEase(ease).setLoops(loopCount, loopType);
    return tweener;
}

void TweenUiMove::onEnable() {
    // Killed before the reset, since a move still running would overwrite the start position.
    tweener.kill();
    if (engine::RectTransform* rect = target.get()) {
        if (anchor) {
            rect->setAnchoredPosition(engine::Vec2(startPos));
        } else {
            rect->transform().setLocalPosition(startPos);
        }
    }
    // The reset above happens even without runOnEnable, so the target then waits at startPos. The
    // returned handle can be dropped because getTween() has stored it.
    if (runOnEnable) {
        getTween();
    }
}

void TweenUiMove::describe(engine::TypeBuilder<TweenUiMove>& type) {
    using T = TweenUiMove;
    type.field("target", &T::target)
        .field("position", &T::position)
        .field("startPos", &T::startPos)
        .field("duration", &T::duration)
        .field("ease", &T::ease)
        .field("loopType", &T::loopType)
        .field("loopCount", &T::loopCount)
        .field("relative", &T::relative)
        .field("anchor", &T::anchor);
}

}  // namespace posegame
