/*
 * Polls input until the first touch or primary press, then leaves the rest to a routine that
 * waits, fades the pictures and deactivates the object.
 */
#include "gameplay/hints/FadeOutAfterFirstTouch.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/routine/Waits.h"
#include "shell/screens/UIManager.h"

namespace posegame {

void FadeOutAfterFirstTouch::update() {
    if (fadingOut) {
        return;
    }
    const auto& input = world().service<engine::Input>();
    if (input.touchCount() > 0 || input.mouseButtonDown(0)) {
        fadingOut = true;
        startRoutine(fadeOutAndHide(delay));
    }
}

engine::Routine FadeOutAfterFirstTouch::fadeOutAndHide(float wait) {
    co_await engine::seconds(wait);
    UIManager::fadeAllImages(transform(), 0, kFadeDuration);
    // Waits as long as the fade takes, so the object is not switched off mid-fade.
    co_await engine::seconds(kFadeDuration);
    sceneObject().setActive(false);
}

}  // namespace posegame
