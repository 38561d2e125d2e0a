/*
 * Builds a scale tween towards this object's own local scale, or an empty handle when no target is
 * set.
 */
#include "shell/tweens/TweenScaleTo.h"

#include "engine/tween/TransformTweens.h"

namespace posegame {

engine::TweenHandle TweenScaleTo::getTween() {
    engine::Transform* scaled = target.get();
    if (!scaled) {
        return {};
    }
    return engine::tweens::scale(tweens(), *scaled, transform().localScale(), duration)
        .setEase(ease);
}

}  // namespace posegame
