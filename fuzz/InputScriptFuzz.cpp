// The touch-script reader on arbitrary bytes, and a script it accepts replayed for its frames.
// A refusal is logged and gives nothing; any crash or leak is a bug.

#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setEnabled(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<engine::InputScript> script = engine::InputScript::parse(text, "fuzz");
    if (!script || script->clock() != engine::InputScript::Clock::Frames) {
        return 0;
    }
    double last = script->entries().empty() ? 0 : script->entries().back().at;
    if (last <= 600) {  // longer scripts replay the same way, only slower
        engine::World world;
        world.service<engine::ScriptedInput>().play(std::move(*script));
        world.runFrames(static_cast<int>(last) + 2);
    }
    return 0;
}
