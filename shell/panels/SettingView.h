#pragma once
// The publisher overlay's settings panel: the publisher's privacy and user-agreement pages,
// more games, a feedback sub-panel, the contact line, and the sound and vibration switches
// (vibration persisted as "IsVibrations", 1 = on, the default). While open it shows the native
// message slot and pauses touch input. Opened and closed through ZORAManager. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class Button;
class SceneObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace posegame {

class SettingView : public engine::Behaviour {
public:
    static constexpr std::string_view kVibrationsKey = "IsVibrations";

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _privacyButton;
    engine::Ref<engine::Button> _userAgreementButton;
    engine::Ref<engine::Button> _userFeedbackButton;
    engine::Ref<engine::Button> _moreGameButton;
    engine::Ref<engine::Text> _oppoQQText;
    engine::Ref<engine::SceneObject> _userFeedbackPanel;
    engine::Ref<engine::Button> _userFeedbackCloseButton;
    engine::Ref<engine::Button> _soundButton;
    engine::Ref<engine::SceneObject> _soundOnIcon;
    engine::Ref<engine::SceneObject> _soundOffIcon;
    engine::Ref<engine::Button> _vibrationsButton;
    engine::Ref<engine::SceneObject> _vibrationsOnIcon;
    engine::Ref<engine::SceneObject> _vibrationsOffIcon;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    void OnOpen();
    void OnClose();
    /// The preference "IsVibrations" is 1.
    bool IsVibrations();
    void setIsVibrations(bool on);

    void onPrivacy();
    void onUserAgreement();
    void onMoreGame();
    void onFeedback();
    void onFeedbackClose();
    /// Toggles the sound and stores the music switch.
    void onSound();
    /// Flips "IsVibrations" and the haptics switch with it.
    void onVibrations();

    static void describe(engine::TypeBuilder<SettingView>& type);

private:
    void showSoundIcons(bool on);
    void showVibrationIcons(bool on);
    void wire(engine::Button* button, void (SettingView::*handler)());
};

}  // namespace posegame
