#pragma once
// The in-game settings controls: a settings button that shows or hides the privacy, haptics,
// sound and tracking-consent buttons, their handlers, and the sound button's hidden 17th tap
// that opens the production debug console. A scene component of a screen; main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Button;
}

namespace posegame {

class UISettingsPanel : public engine::Behaviour {
public:
    /// The sound button's tap that opens the debug console (counted from 1).
    static constexpr int kDebugConsoleTap = 17;
    /// The button image's alpha while its setting is off.
    static constexpr float kDisabledAlpha = 0.5f;

    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> privacyButton;
    engine::Ref<engine::Button> hapticsButton;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Button> appleDataButton;
    /// Taps on the sound button during this panel's life.
    int tapCount = 0;

    /// Hides the tracking-consent button unless consent is still to be asked; refreshes.
    void onEnable() override;

    void handleSettingsButtonClick();
    void handlePrivacyButtonClick();
    void handleAppleDataButtonClick();
    /// Refreshes and counts the tap; the volume itself is switched by whatever else the
    /// template wires to the button.
    void handleSoundButtonClick();
    /// Flips the haptics switch.
    void hndleHapticsButtonClick();
    /// The sound button shows off while the listener volume is 0, the haptics button while
    /// haptics are switched off.
    void refreshButtonState();
    /// The button's image at alpha 0.5 when `disabled`, else 1.
    static void updateButtonState(engine::Button* button, bool disabled);

    static void describe(engine::TypeBuilder<UISettingsPanel>& type);

private:
    bool isTrackingConsentRequired() const;
    void openDebugConsole();
};

}  // namespace posegame
