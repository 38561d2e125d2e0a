/*
 * Shows, hides and dims the settings buttons and carries out their taps. The dimming is read
 * afresh from the listener volume and the shared haptics switch on enable and after the settings,
 * haptics and sound taps, so the panel keeps no copy of either setting. Consent and privacy
 * requests go to the publisher adapter, and their answers are ignored here.
 */
#include "shell/screens/UISettingsPanel.h"

#include "engine/analytics/Analytics.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "publisher/western/CorvantideVantor.h"
#include "shell/feedback/Constants.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/screens/GameFlow.h"
#include "shell/screens/UIManager.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

// Flips the object's own active flag, so each button turns over separately: one that differs from
// the others before a tap still differs after it.
void toggleShown(engine::Button* button) {
    if (button) {
        button->sceneObject().setActive(!button->sceneObject().activeSelf());
    }
}

}  // namespace

bool UISettingsPanel::isTrackingConsentRequired() const {
    return CorvantideVantor::IsAttAuthorizationRequired(world());
}

void UISettingsPanel::onEnable() {
    // Only hides: when consent is required, the button keeps the state it already had.
    if (!isTrackingConsentRequired()) {
        TransformUtils::setShown(appleDataButton.get(), false);
    }
    refreshButtonState();
}

void UISettingsPanel::refreshButtonState() {
    // Only a volume of exactly 0 counts as off; at 0.01 the button still shows at full alpha.
    updateButtonState(soundButton.get(),
                      world().service<engine::AudioSystem>().listenerVolume() == 0);
    updateButtonState(hapticsButton.get(), !Constants::hapticsEnabled);
}

void UISettingsPanel::updateButtonState(engine::Button* button, bool disabled) {
    engine::Image* image = button ? button->getComponent<engine::Image>() : nullptr;
    if (image) {
        // Only the alpha changes; a dimmed button still takes taps, which is how the setting can
        // be turned on again.
        image->setAlpha(disabled ? kDisabledAlpha : 1.0f);
    }
}

void UISettingsPanel::handleSettingsButtonClick() {
    toggleShown(privacyButton.get());
    toggleShown(hapticsButton.get());
    toggleShown(soundButton.get());
    if (engine::Button* apple = appleDataButton.get()) {
        // Read before setShown changes it. A hidden button appears only if consent is still
        // required; a shown one is hidden either way, so it can't linger once consent has been
        // settled.
        bool wasHidden = !apple->sceneObject().activeSelf();
        TransformUtils::setShown(apple, wasHidden && isTrackingConsentRequired());
    }
    refreshButtonState();
}

void UISettingsPanel::handlePrivacyButtonClick() {
    CorvantideVantor::OpenPrivacy(world(), [] {});
}

void UISettingsPanel::handleAppleDataButtonClick() {
    CorvantideVantor::RequestAttAuthorization(world(), [](engine::TrackingAuthorization) {});
}

void UISettingsPanel::hndleHapticsButtonClick() {
    world().service<engine::Analytics>().addErrorEvent(engine::ErrorSeverity::Warning,
                                                       "Haptic toggled");
    Constants::hapticsEnabled = !Constants::hapticsEnabled;
    refreshButtonState();
}

void UISettingsPanel::handleSoundButtonClick() {
    refreshButtonState();
    int before = tapCount++;
    // The count before this tap is compared, so the 17th tap matches with 16. The 18th gives 17
    // and no longer matches: the console opens once in the panel's life.
    if (before == kDebugConsoleTap - 1) {
        openDebugConsole();
    }
}

void UISettingsPanel::openDebugConsole() {
    // The flags object and the controller are each optional; logging is switched on even when
    // neither is there.
    FeatureFlags* flags = FeatureFlags::Instance.get();
    if (flags) {
        flags->showDebugLevelNavigationButtons = true;
    }
    if (GameFlow* game = UIManager::gameFlowOf(*this)) {
        game->showProductionDebugConsole();
    }
    if (flags) {
        flags->debugLoggingEnabled = true;
    }
    engine::Log::setEnabled(true);
}

void UISettingsPanel::describe(engine::TypeBuilder<UISettingsPanel>& type) {
    using P = UISettingsPanel;
    type.field("settingsButton", &P::settingsButton)
        .field("privacyButton", &P::privacyButton)
        .field("hapticsButton", &P::hapticsButton)
        .field("soundButton", &P::soundButton)
        .field("appleDataButton", &P::appleDataButton);
    type.method("handleSettingsButtonClick", &P::handleSettingsButtonClick)
        .method("handlePrivacyButtonClick", &P::handlePrivacyButtonClick)
        .method("handleAppleDataButtonClick", &P::handleAppleDataButtonClick)
        .method("handleSoundButtonClick", &P::handleSoundButtonClick)
        .method("hndleHapticsButtonClick", &P::hndleHapticsButtonClick);
}

}  // namespace posegame
