#pragma once
// Asks the HUD to show its continue button for `behavior` when it starts, and hides the button
// again when it is disabled; the blend-shape step also calls showButton on it. Placed under a
// step of a level template. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/cutscenes/ContinueButtonBehavior.h"

namespace posegame {

class ShowContinueButtonWithDelay : public engine::Behaviour {
public:
    // Kept for the templates that set them; no operation reads them.
    float skipDelay = 0;
    float additionalDelayIfSkipUnavailable = 0;
    bool allowSkipButton = true;
    /// Handed to the HUD with the button.
    engine::Ref<ContinueButtonBehavior> behavior;

    void start() override { showButton(ContinueButtonType::Continue); }
    void onDisable() override { hideButton(); }

    /// The HUD (scene roots and two levels below) shows its button of `type` for `behavior`.
    void showButton(ContinueButtonType type);
    /// The HUD hides its continue button.
    void hideButton();

    static void describe(engine::TypeBuilder<ShowContinueButtonWithDelay>& type);
};

}  // namespace posegame
