#pragma once
// The settings dialog screen: the screen start, then the dialog box shrunk by 180 canvas units
// and one of the template's buttons hidden. Main thread only.

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/screens/UIManager.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace posegame {

class SettingsDialogUI : public UIManager {
public:
    /// Canvas units the dialog box loses in height.
    static constexpr float kHeightReduction = 180;

    engine::Ref<engine::RectTransform> dialog;
    /// The template's button that this dialog hides.
    engine::Ref<engine::Button> extraButton;

    static void describe(engine::TypeBuilder<SettingsDialogUI>& type);

protected:
    engine::Routine startScreen() override;
};

}  // namespace posegame
