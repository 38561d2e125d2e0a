/*
 * Turns key presses into edits of a text field and into published events, one action per frame at
 * most, with Return taking precedence over Escape and Up.
 */
#include "authoring/devtools/DebugConsole.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "shell/flags/GamePreferences.h"

#include <cctype>

namespace posegame {

DebugConsoleEvent::DebugConsoleEvent(std::string_view line) {
    // Starts with one empty word, so back() is valid from the first character and an empty line
    // still gives one word.
    words.emplace_back();
    for (char c : line) {
        // The cast matters: isspace is undefined for negative char values.
        if (std::isspace(static_cast<unsigned char>(c))) {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
}

void DebugConsole::start() {
    inputField = sceneObject().getComponent<engine::InputField>();
}

void DebugConsole::update() {
    engine::InputField* field = inputField.get();
    if (!field) {
        return;
    }
    const engine::Input& input = world().service<engine::Input>();
    if (input.keyDown(engine::KeyCode::Return)) {
        send(*field);
    } else if (input.keyDown(engine::KeyCode::Escape)) {
        field->activateInputField();
    } else if (input.keyDown(engine::KeyCode::UpArrow)) {
        field->setText(GamePreferences::of(world()).getString(kLastCommandKey, ""));
    }
}

void DebugConsole::send(engine::InputField& field) {
    std::string line = field.text();
    events.emit(DebugConsoleEvent(line));
    // Stored after the listeners have run; the copy in `line` outlives the clearing of the field.
    GamePreferences::of(world()).setString(kLastCommandKey, line);
    field.setText("");
}

}  // namespace posegame
