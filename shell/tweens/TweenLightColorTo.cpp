/*
 * Builds a colour tween for the light on request, or an empty handle when target holds no light.
 */
#include "shell/tweens/TweenLightColorTo.h"

#include "engine/render/RenderTweens.h"

namespace posegame {

engine::TweenHandle TweenLightColorTo::getTween() {
    engine::Light* light = target.get();
    if (!light) {
        return {};
    }
    return engine::tweens::color(tweens(), *light, color, duration).setEase(ease);
}

}  // namespace posegame
