#pragma once
// What the HUD's continue or skip button does in the current step: placed in a level template,
// handed to the HUD by ShowContinueButtonWithDelay. The base behaviour counts a click as a
// skip and hides the clicked button; every subclass does that first. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Button;
}

namespace posegame {

enum class ContinueButtonType { Continue = 0, Skip = 1 };

class ContinueButtonBehavior : public engine::Behaviour {
public:
    /// The HUD shows `button` for this behaviour.
    virtual void handleButtonShown(engine::Button& button) {}
    virtual void handleButtonClicked(engine::Button& button, ContinueButtonType type) {
        handleButtonClicked(button);
    }
    /// Sends the level-skipped event and deactivates the clicked button's object.
    virtual void handleButtonClicked(engine::Button& button);

    /// handleButtonClicked(button), for scene events; nothing without a button.
    void handleRewardSkipLevel(engine::Ref<engine::Button> button);
    /// The HUD (scene roots and their children) destroys all its guide-point hints.
    void hideAllGuidePointSprites();

    static void describe(engine::TypeBuilder<ContinueButtonBehavior>& type);
};

}  // namespace posegame
