#pragma once
// The keyboard command console of desktop runs: a text field on the same object; Return
// publishes the typed words to `events` and keeps the line as the preference
// "LastDebugCommand", Escape focuses the field, Up arrow brings the last line back. Tab (a
// debug pause inside an engine editor) does nothing here, since this engine has no editor.
// Nothing in the game listens. Main thread, each frame while enabled.

#include "authoring/devtools/DebugConsoleEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/InputField.h"

namespace posegame {

class DebugConsole : public engine::Behaviour {
public:
    static constexpr const char* kLastCommandKey = "LastDebugCommand";

    engine::Signal<const DebugConsoleEvent&> events;
    /// Found on the same object when the console starts.
    engine::Ref<engine::InputField> inputField;

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<DebugConsole>&) {}

private:
    void send(engine::InputField& field);
};

}  // namespace posegame
