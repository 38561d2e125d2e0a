/*
 * Passes requests to show or hide the continue button on to the HUD, together with the behaviour
 * set on this component. The HUD is searched for on each call rather than stored, and without one
 * both requests do nothing.
 */
#include "gameplay/cutscenes/ShowContinueButtonWithDelay.h"

#include "gameplay/hud/BlendShapeGameplayUI.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

// Covers the scene roots and two levels below them.
constexpr int kHudSearchDepth = 3;

BlendShapeGameplayUI* findHud(const engine::Component& component) {
    engine::World* world = component.sceneObject().world();
    return world ? TransformUtils::findInScene<BlendShapeGameplayUI>(*world, kHudSearchDepth, false)
                 : nullptr;
}

}  // namespace

void ShowContinueButtonWithDelay::showButton(ContinueButtonType type) {
    if (BlendShapeGameplayUI* hud = findHud(*this)) {
        // An unset behavior is not tested here and reaches the HUD as a null pointer.
        hud->showContinueButton(behavior.get(), type);
    }
}

void ShowContinueButtonWithDelay::hideButton() {
    if (BlendShapeGameplayUI* hud = findHud(*this)) {
        hud->hideContinueButton();
    }
}

void ShowContinueButtonWithDelay::describe(engine::TypeBuilder<ShowContinueButtonWithDelay>& type) {
    type.field("skipDelay", &ShowContinueButtonWithDelay::skipDelay)
        .field("additionalDelayIfSkipUnavailable",
               &ShowContinueButtonWithDelay::additionalDelayIfSkipUnavailable)
        .field("allowSkipButton", &ShowContinueButtonWithDelay::allowSkipButton)
        .field("behavior", &ShowContinueButtonWithDelay::behavior);
    // Only hiding is registered by name; showButton() is not.
    type.method("hideButton", &ShowContinueButtonWithDelay::hideButton);
}

}  // namespace posegame
