/*
 * Runs a looping scale tween on a UI rectangle and keeps it in tweener, so that enabling again can
 * replace it.
 */
#include "shell/tweens/TweenUiRotate.h"

#include "engine/tween/TransformTweens.h"

namespace posegame {

engine::TweenHandle TweenUiRotate::getTween() {
    engine::RectTransform* rect = target.get();
    if (!rect) {
        return {};
    }
    // On unscaled time the loop keeps its pace when the game's time is slowed or stopped.
    tweener = engine::tweens::scale(tweens(), rect->transform(), position, duration)
                  .setEase(ease)
                  .setLoops(loopCount, loopType)
                  .setUnscaledTime();
    return tweener;
}

void TweenUiRotate::onEnable() {
    // The old tween has to end first, or it would go on writing the scale that is reset below.
    tweener.kill();
    if (engine::RectTransform* rect = target.get()) {
        rect->transform().setLocalScale(startPos);
    }
    if (runOnEnable) {
        getTween();
    }
}

void TweenUiRotate::describe(engine::TypeBuilder<TweenUiRotate>& type) {
    using T = TweenUiRotate;
    type.field("target", &T::target)
        .field("position", &T::position)
        .field("startPos", &T::startPos)
        .field("duration", &T::duration)
        .field("ease", &T::ease)
        .field("loopType", &T::loopType)
        .field("loopCount", &T::loopCount);
}

}  // namespace posegame
