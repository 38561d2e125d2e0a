/*
 * Drives an input field with taps and scripted typing, and records what it reports. The two
 * listeners fill `changes` and `ended`, so the tests can check the order and number of notices as
 * well as the final text.
 */
#include "engine/input/ScriptedInput.h"
#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class InputFieldTest : public testing::UiFixture {
protected:
    InputFieldTest() {
        // The field is centred on the 800 x 600 canvas and covers (250, 270) .. (550, 330), so a
        // tap at (400, 300) hits it.
        SceneObject& object = image("Field", {0, 0}, {300, 60});
        field = &object.addComponent<InputField>();
        field->onValueChanged().addListener([this](std::string text) { changes.push_back(text); });
        field->onEndEdit().addListener([this](std::string text) { ended.push_back(text); });
    }

    void type(InputScript script) {
        world.service<ScriptedInput>().play(std::move(script));
        // Six frames leave room after the highest step used below, 4; a longer script needs more.
        world.frames(6);
    }
    static InputEvent key(KeyCode code) {
        return InputEvent::keyEvent(InputEventKind::KeyDown, code);
    }

    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TapFocusesThenTypingEditsAndReturnEndsTheEdit) {
    EXPECT_FALSE(field->isFocused());
    tap({400, 300});
    EXPECT_TRUE(field->isFocused());

    InputScript script;
    script
        .add(1, InputEvent::typed("lv\xC3\xA9"))  // "lvé"
        .add(2, key(KeyCode::Backspace))
        .add(3, InputEvent::typed("l 12\n"))
        .add(4, key(KeyCode::Return));
    type(script);

    EXPECT_EQ(field->text(), "lvl 12");
    // One typed event gives one notice, however many characters it holds. Backspace removes both
    // bytes of the "é", the newline is dropped, and Return adds no change.
    EXPECT_EQ(changes, (std::vector<std::string>{"lv\xC3\xA9", "lv", "lvl 12"}));
    EXPECT_EQ(ended, std::vector<std::string>{"lvl 12"});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, UnfocusedOrNonInteractableFieldIgnoresTyping) {
    InputScript script;
    script.add(1, InputEvent::typed("abc"));
    type(script);
    EXPECT_EQ(field->text(), "");

    field->setInteractable(false);
    tap({400, 300});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, DisablingAFocusedFieldEndsTheEdit) {
    field->setText("300");
    field->activateInputField();
    field->sceneObject().setActive(false);
    EXPECT_EQ(ended, std::vector<std::string>{"300"});
    // setText() from code notifies listeners too, just as typing does.
    EXPECT_EQ(changes, std::vector<std::string>{"300"});
    field->setText("300");  // unchanged: no second notice
    EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
}  // namespace engine
