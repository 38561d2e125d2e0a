/*
 * Hands one fade to the world's tween service at start, and does nothing without a graphic.
 */
#include "shell/level/FadeUI.h"

#include "engine/core/World.h"
#include "engine/ui/UiTweens.h"

namespace posegame {

void FadeUI::start() {
    if (engine::Graphic* faded = graphic.get()) {
        engine::tweens::fade(world().service<engine::TweenManager>(), *faded, fadeValue, duration);
    }
}

}  // namespace posegame
