/*
 * Runs the settings panel on three sources: the preferences for vibration, the audio system's
 * listener volume for sound, and the publisher's managers for pages, contact address and more
 * games. The start method wires the buttons and draws the icons once; later icon changes come from
 * the toggle handlers. The enable and disable handlers form a pair that takes and gives back the
 * message slot and touch input. Where a manager is absent, its step is skipped or falls back to a
 * default.
 */
#include "shell/panels/SettingView.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "publisher/adapter/ZORAManager.h"
#include "publisher/zq/CoreManager.h"
#include "publisher/zq/PayManager.h"
#include "shell/feedback/AudioManager.h"
#include "shell/feedback/Constants.h"
#include "shell/flags/GamePreferences.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

void SettingView::start() {
    // The feedback button starts hidden, yet its handler is still wired below, so showing it later
    // is enough to make it work.
    TransformUtils::setShown(_userFeedbackButton, false);
    wire(_closeButton.get(), &SettingView::OnClose);
    wire(_privacyButton.get(), &SettingView::onPrivacy);
    wire(_userAgreementButton.get(), &SettingView::onUserAgreement);
    wire(_userFeedbackButton.get(), &SettingView::onFeedback);
    wire(_moreGameButton.get(), &SettingView::onMoreGame);
    wire(_userFeedbackCloseButton.get(), &SettingView::onFeedbackClose);
    wire(_soundButton.get(), &SettingView::onSound);
    wire(_vibrationsButton.get(), &SettingView::onVibrations);
    showSoundIcons(world().service<engine::AudioSystem>().listenerVolume() != 0);
    showVibrationIcons(IsVibrations());
}

// The listener holds a Ref instead of a raw this and resolves it on every click, so a click that
// finds no panel does nothing. A null button is skipped, which lets a layout leave buttons out.
void SettingView::wire(engine::Button* button, void (SettingView::*handler)()) {
    if (!button) {
        return;
    }
    engine::Ref<SettingView> self(this);
    button->onClick().addListener([self, handler] {
        if (SettingView* view = self.get()) {
            (view->*handler)();
        }
    });
}

void SettingView::onEnable() {
    ZORAManager* adapter = ZORAManager::instance.get();
    if (adapter) {
        adapter->OnShowMSG("load_msg");
        adapter->ShowOrHideInputManager(false);
    }
    // Without a PayManager the button is hidden; without a CoreManager the email is empty, which
    // clears the contact line instead of showing a label with nothing after it.
    zq::PayManager* pay = zq::PayManager::Instance();
    bool moreGames = pay && pay->IsMoreGameBtn();
    TransformUtils::setShown(_moreGameButton, moreGames);
    zq::CoreManager* core = zq::CoreManager::Instance();
    std::string email = core ? core->getConfigSorbexValue("Email") : std::string();
    if (engine::Text* contact = _oppoQQText.get()) {
        contact->setText(email.empty() ? std::string() : "联系方式:" + email);
    }
    engine::Log::error(std::string("showMoregame=>") + (moreGames ? "True" : "False") +
                       ";   email=>" + email);
}

// Undoes both adapter calls of onEnable; without the second one, touch input would stay paused
// after the panel closes.
void SettingView::onDisable() {
    if (ZORAManager* adapter = ZORAManager::instance.get()) {
        adapter->OnHideMSG("load_msg");
        adapter->ShowOrHideInputManager(true);
    }
}

void SettingView::OnOpen() {
    TransformUtils::setShown(&sceneObject(), true);
}

void SettingView::OnClose() {
    TransformUtils::setShown(&sceneObject(), false);
}

// A missing entry reads as 1, so vibration starts on; a stored value other than 1 counts as off.
bool SettingView::IsVibrations() {
    return GamePreferences::of(world()).getInt(kVibrationsKey, 1) == 1;
}

void SettingView::setIsVibrations(bool on) {
    engine::Preferences& store = GamePreferences::of(world());
    store.setInt(kVibrationsKey, on ? 1 : 0);
    store.save();
}

void SettingView::onPrivacy() {
    if (zq::CoreManager* core = zq::CoreManager::Instance()) {
        core->OpenPrivacyPolicy();
    }
}

void SettingView::onUserAgreement() {
    if (zq::CoreManager* core = zq::CoreManager::Instance()) {
        core->OpenUserAgreementByWeb();
    }
}

void SettingView::onMoreGame() {
    if (zq::PayManager* pay = zq::PayManager::Instance()) {
        pay->OpenMoreGame();
    }
}

void SettingView::onFeedback() {
    TransformUtils::setShown(_userFeedbackPanel.get(), true);
}

void SettingView::onFeedbackClose() {
    TransformUtils::setShown(_userFeedbackPanel.get(), false);
}

void SettingView::onSound() {
    auto& audio = world().service<engine::AudioSystem>();
    // The wanted state is the opposite of the current one and has to be read before toggleMuted,
    // which flips the mute and takes no value. Volume 0 gives on = true.
    bool on = audio.listenerVolume() == 0;
    showSoundIcons(on);
    if (AudioManager* manager = AudioManager::Instance.get()) {
        manager->toggleMuted();
        manager->setIsMusicActive(on ? 1 : 0);
    } else {
        // Without an AudioManager the volume itself is the switch, and a level in between is not
        // kept: 0.4 goes to 0, then to 1.
        audio.setListenerVolume(on ? 1.0f : 0.0f);
    }
}

void SettingView::onVibrations() {
    bool on = !IsVibrations();
    setIsVibrations(on);
    Constants::hapticsEnabled = on;
    showVibrationIcons(on);
}

void SettingView::showSoundIcons(bool on) {
    TransformUtils::setShown(_soundOnIcon.get(), on);
    TransformUtils::setShown(_soundOffIcon.get(), !on);
}

void SettingView::showVibrationIcons(bool on) {
    TransformUtils::setShown(_vibrationsOnIcon.get(), on);
    TransformUtils::setShown(_vibrationsOffIcon.get(), !on);
}

void SettingView::describe(engine::TypeBuilder<SettingView>& type) {
    using S = SettingView;
    // Each string matches its member's name but is not tied to it, so a renamed member keeps its
    // registered name until the string changes.
    type.field("_closeButton", &S::_closeButton)
        .field("_privacyButton", &S::_privacyButton)
        .field("_userAgreementButton", &S::_userAgreementButton)
        .field("_userFeedbackButton", &S::_userFeedbackButton)
        .field("_moreGameButton", &S::_moreGameButton)
        .field("_oppoQQText", &S::_oppoQQText)
        .field("_userFeedbackPanel", &S::_userFeedbackPanel)
        .field("_userFeedbackCloseButton", &S::_userFeedbackCloseButton)
        .field("_soundButton", &S::_soundButton)
        .field("_soundOnIcon", &S::_soundOnIcon)
        .field("_soundOffIcon", &S::_soundOffIcon)
        .field("_vibrationsButton", &S::_vibrationsButton)
        .field("_vibrationsOnIcon", &S::_vibrationsOnIcon)
        .field("_vibrationsOffIcon", &S::_vibrationsOffIcon);
    type.method("OnOpen", &S::OnOpen).method("OnClose", &S::OnClose);
}

}  // namespace posegame
