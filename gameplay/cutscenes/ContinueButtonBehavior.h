#pragma once
// What the HUD's continue or skip button does in the current step: placed in a level template,
// handed to the HUD by ShowContinueButtonWithDelay. The base behaviour counts a click as a
// skip and hides the clicked button. Main thread.

#include "engine/core/Behaviour.h"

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
};

}  // namespace posegame
