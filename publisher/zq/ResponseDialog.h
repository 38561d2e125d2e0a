#pragma once
// A two-button dialog ("sure" and "cancel") of the publisher layer: whoever shows it sets the
// statics (the dialog shown, its text and the answer's callback); either button closes the
// shown dialog and answers. Button handlers run on the main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <functional>
#include <string>

namespace posegame::zq {

class ResponseDialog : public engine::Component {
public:
    /// The dialog's template.
    static constexpr const char* PREFAB_PATH = "ui/response-dialog";

    /// The text handed back to callBack.
    static inline std::string info;
    /// The answer: true for "sure", with info.
    static inline std::function<void(bool, std::string)> callBack;
    /// The dialog shown.
    static inline engine::Ref<ResponseDialog> item;

    engine::Ref<engine::SceneObject> sureBtn;
    engine::Ref<engine::SceneObject> cancelBtn;
    engine::Ref<engine::SceneObject> title;

    /// Destroys the shown dialog's object (at the end of the frame) and answers true.
    void OnClick_Sure() { close(true); }
    /// Destroys the shown dialog's object and answers false.
    void OnClick_Cancel() { close(false); }

    static void describe(engine::TypeBuilder<ResponseDialog>& type);

private:
    void close(bool sure);
};

}  // namespace posegame::zq
