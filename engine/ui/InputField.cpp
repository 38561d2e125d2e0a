/*
 * Holds one string and a focus flag that gates editing. While focused, update builds the frame's
 * edit on a copy and passes it to setText, so a frame of typing raises at most one change event.
 * Return, disabling and direct calls end the edit through deactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

#include <utility>

namespace engine {

namespace {

// Drops one UTF-8 code point, not one byte: for C3 A9 it pops the continuation byte A9, then the
// lead byte C3, and stops.
void removeLastCharacter(std::string& text) {
    while (!text.empty()) {
        bool continuation = (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80;
        text.pop_back();
        if (!continuation)
            break;
    }
}

}  // namespace

void InputField::describe(TypeBuilder<InputField>& type) {
    type.field("text", &InputField::text_)
        .field("interactable", &InputField::interactable_)
        .field("onValueChanged", &InputField::onValueChanged_)
        .field("onEndEdit", &InputField::onEndEdit_);
    type.method("setText", &InputField::setText)
        .method("activateInputField", &InputField::activateInputField)
        .method("deactivateInputField", &InputField::deactivateInputField);
}

void InputField::setText(std::string text) {
    // update comes here every focused frame, so without this test the event would run each frame.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    onValueChanged_.invoke(text_);
}

void InputField::activateInputField() {
    if (interactable_ && isActiveAndEnabled()) {
        focused_ = true;
    }
}

void InputField::deactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event, so a handler that calls deactivateInputField again returns at
    // once.
    focused_ = false;
    onEndEdit_.invoke(text_);
}

void InputField::onPointerClick(const PointerEvent&) {
    activateInputField();
}

void InputField::update() {
    if (!focused_) {
        return;
    }
    const Input& input = world().service<Input>();
    std::string edited = text_;
    for (char c : input.inputString()) {
        if (c != '\n' && c != '\r')
            edited += c;
    }
    if (input.keyDown(KeyCode::Backspace)) {
        removeLastCharacter(edited);
    }
    // Stored before Return is looked at, so onEndEdit gets this frame's characters too.
    setText(std::move(edited));
    if (input.keyDown(KeyCode::Return)) {
        deactivateInputField();
    }
}

}  // namespace engine
