#pragma once
// A one-line text entry. A click (or activateInputField) focuses it; while focused, each
// update adds the characters typed that frame (Input::inputString, line breaks left out),
// Backspace removes the last character and Return ends the edit. onValueChanged hears every
// change of the text, onEndEdit the text when an edit ends. Main thread.

#include "engine/core/Component.h"
#include "engine/reflect/Event.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace engine {

template <class T>
class TypeBuilder;

class InputField : public Component, public PointerHandler {
public:
    const std::string& text() const { return text_; }
    /// Replaces the text; onValueChanged runs when it differs.
    void setText(std::string text);
    Event<std::string>& onValueChanged() { return onValueChanged_; }
    Event<std::string>& onEndEdit() { return onEndEdit_; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    bool isFocused() const { return focused_; }
    /// Starts an edit when the field is interactable, active and enabled.
    void activateInputField();
    /// Ends the edit: onEndEdit with the text. Does nothing when not focused.
    void deactivateInputField();

    void onPointerClick(const PointerEvent& event) override;
    void update() override;
    void onDisable() override { deactivateInputField(); }

    /// Content sets "text" and "interactable" and wires "onValueChanged" and "onEndEdit";
    /// scene events may call setText, activateInputField and deactivateInputField.
    static void describe(TypeBuilder<InputField>& type);

private:
    std::string text_;
    Event<std::string> onValueChanged_;
    Event<std::string> onEndEdit_;
    bool interactable_ = true;
    bool focused_ = false;
};

}  // namespace engine
