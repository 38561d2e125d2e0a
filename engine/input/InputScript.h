#pragma once
// A list of input events, each due at a frame or a moment, that ScriptedInput replays through
// the Input service; built in code or loaded from a JSON file. A plain value.
//
// File format (JSON, comments allowed):
//   {
//     "clock": "frames",          // or "seconds"; "frames" when left out
//     "events": [
//       {"at": 1, "kind": "touchDown", "finger": 0, "position": [540, 960]},
//       {"at": 2, "kind": "touchMove", "finger": 0, "position": [560, 980]},
//       {"at": 3, "kind": "touchUp", "finger": 0, "position": [560, 980]},
//       {"at": 4, "kind": "touchCancel", "finger": 1, "position": [10, 10]},
//       {"at": 4, "kind": "mouseDown", "button": 0, "position": [100, 200]},
//       {"at": 5, "kind": "mouseMove", "position": [120, 200]},
//       {"at": 6, "kind": "mouseUp", "button": 0, "position": [120, 200]},
//       {"at": 6, "kind": "keyDown", "key": "space"},
//       {"at": 7, "kind": "keyUp", "key": "space"},
//       {"at": 7, "kind": "scroll", "delta": -1.5},
//       {"at": 8, "kind": "text", "text": "level 12"}
//     ]
//   }
// "at" counts frames from the first frame after ScriptedInput::play (frame 1), or, with
// "seconds", unscaled seconds since play (an event fires in the first frame that reaches it).
// Entries are in time order; positions are screen pixels, origin bottom left; "button" is
// 0..2; keys are named as keyFromName spells them. A finger must be down (touchDown) before it
// moves or lifts, and lift before it lands again. Fields a kind does not use are errors.

#include "engine/input/InputEvent.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputScript {
public:
    enum class Clock { Frames, Seconds };
    struct Entry {
        double at = 1;
        InputEvent event;
    };

    explicit InputScript(Clock clock = Clock::Frames) : clock_(clock) {}

    /// Appends an event due at `at`; throws std::invalid_argument when `at` is earlier than the
    /// last entry's or not a valid time of the clock, or the event breaks a finger's sequence.
    InputScript& add(double at, InputEvent event);
    /// A finger landing at `at` and lifting `interval` later at the same point.
    InputScript& tap(int fingerId, Vec2 position, double at, double interval = 1);
    /// A finger landing at `from` at `at`, moving in `moves` even steps one `interval` apart
    /// to `to`, and lifting there one `interval` after the last move.
    InputScript& drag(int fingerId, Vec2 from, Vec2 to, double at, int moves, double interval = 1);

    /// Reads a script file. A file that cannot be read or holds a bad entry is logged as an
    /// error naming the file, the entry and the reason, and gives nothing.
    static std::optional<InputScript> loadFile(const std::filesystem::path& path);
    /// The same for text; `sourceName` names it in the error.
    static std::optional<InputScript> parse(std::string_view text, std::string_view sourceName);

    Clock clock() const { return clock_; }
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

private:
    /// Why the entry cannot follow the script so far, or nothing when it can.
    std::optional<std::string> check(double at, const InputEvent& event) const;

    Clock clock_;
    std::vector<Entry> entries_;
    std::vector<int> fingersDown_;
};

}  // namespace engine
