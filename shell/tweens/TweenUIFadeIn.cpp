/*
 * Builds a fade of the graphic's alpha, or an empty handle without a graphic.
 */
#include "shell/tweens/TweenUIFadeIn.h"

#include "engine/ui/UiTweens.h"

namespace posegame {

engine::TweenHandle TweenUIFadeIn::getTween() {
    engine::Graphic* faded = graphic.get();
    if (!faded) {
        return {};
    }
    engine::Tween tween = engine::tweens::fade(tweens(), *faded, endValue, duration);
    // With endValue 0, a graphic at alpha 0.8 starts at 0 and rises to 0.8.
    if (from) {
        tween.from();
    }
    return tween.setEase(ease);
}

}  // namespace posegame
