#pragma once
// A modal message box created by GameManager.showModalTextDialogUi from its template; it does
// not become the current screen. Its close control calls dismissModal. Once it fades out it is
// no longer the dialog the controller hides or replaces. Main thread only.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/screens/UIManager.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace posegame {

class UIModalTextDialog : public UIManager {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Image> closeButton;
    engine::Ref<engine::Image> barImage;
    /// Sprites shown for a failure message in place of the template's.
    std::string redCloseButtonSprite;
    std::string redBarImageSprite;
    /// The dialog box.
    engine::Ref<engine::RectTransform> dialog;
    /// Identifies the dialog for GameManager.hideModalById.
    std::string modalId;

    /// Sets both texts; a failure (`success` false) shows the red close button and bar.
    void setMessage(const std::string& title, const std::string& message, bool success);
    /// Moves the dialog box by `by` canvas units.
    void moveDialog(engine::Vec2 by);

    static void describe(engine::TypeBuilder<UIModalTextDialog>& type);
};

}  // namespace posegame
