/*
 * Builds time-ordered lists of input events, from code or from JSON text, and refuses an entry
 * that cannot follow those before it. Text goes from loadFile to parse, where each list item
 * passes through readAt and readEvent, then check, then add. The read helpers throw BadEntry for
 * malformed fields, and parse turns that into a logged error and an empty result; add called from
 * code throws std::invalid_argument instead. check compares an entry with the last one and with
 * fingersDown_, which add updates as fingers land and lift.
 */
#include "engine/input/InputScript.h"

#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

/// A bad entry; its text is the reason.
class BadEntry : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Returns a reference into `entry`, so the entry must outlive its use. A missing name throws,
// which lets the readers below use the result without testing for absence.
const Json& field(const Json& entry, const char* name) {
    auto it = entry.find(name);
    if (it == entry.end()) {
        throw BadEntry(fmt::format("missing \"{}\"", name));
    }
    return *it;
}

int readFinger(const Json& entry) {
    const Json& value = field(entry, "finger");
    // An unsigned value too large for int64_t comes out negative here and is refused too. The
    // upper bound keeps get<int>() below from overflowing.
    if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 1000000) {
        throw BadEntry("\"finger\" must be a whole number of at least 0");
    }
    return value.get<int>();
}

int readButton(const Json& entry) {
    const Json& value = field(entry, "button");
    if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 2) {
        throw BadEntry("\"button\" must be 0, 1 or 2");
    }
    return value.get<int>();
}

float readNumber(const Json& entry, const char* name) {
    const Json& value = field(entry, name);
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        throw BadEntry(fmt::format("\"{}\" must be a number", name));
    }
    return value.get<float>();
}

Vec2 readPosition(const Json& entry) {
    const Json& value = field(entry, "position");
    // The array test is needed as well as the others: an object with two numeric members would
    // pass those, but value[0] cannot index it.
    bool valid = value.is_array() && value.size() == 2 &&
                 std::all_of(value.begin(), value.end(), [](const Json& n) {
                     return n.is_number() && std::isfinite(n.get<double>());
                 });
    if (!valid) {
        throw BadEntry("\"position\" must be a list of two numbers [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

KeyCode readKey(const Json& entry) {
    const Json& value = field(entry, "key");
    if (!value.is_string()) {
        throw BadEntry("\"key\" must be a key name such as \"space\"");
    }
    auto key = keyFromName(value.get<std::string>());
    if (!key) {
        throw BadEntry(fmt::format("unknown key \"{}\"", value.get<std::string>()));
    }
    return *key;
}

/// The fields an event of `kind` uses besides "at" and "kind".
std::vector<std::string_view> fieldsOf(InputEventKind kind) {
    // These names must agree with what readEvent reads for each kind: a name left out here would
    // make a field both required and refused.
    switch (kind) {
        case InputEventKind::TouchDown:
        case InputEventKind::TouchMove:
        case InputEventKind::TouchUp:
        case InputEventKind::TouchCancel:
            return {"finger", "position"};
        case InputEventKind::MouseDown:
        case InputEventKind::MouseUp:
            return {"button", "position"};
        case InputEventKind::MouseMove:
            return {"position"};
        case InputEventKind::Scroll:
            return {"delta"};
        case InputEventKind::KeyDown:
        case InputEventKind::KeyUp:
            return {"key"};
        case InputEventKind::Text:
            return {"text"};
    }
    return {};
}

InputEventKind readKind(const Json& entry) {
    const Json& value = field(entry, "kind");
    // A kind that is not a string is dumped to text, so {"kind": 5} is reported as unknown event
    // kind "5".
    std::string name = value.is_string() ? value.get<std::string>() : value.dump();
    auto kind = inputEventKindFromName(name);
    if (!kind) {
        throw BadEntry(fmt::format("unknown event kind \"{}\"", name));
    }
    return *kind;
}

InputEvent readEvent(const Json& entry) {
    InputEvent event;
    event.kind = readKind(entry);
    auto used = fieldsOf(event.kind);
    // Unused fields are refused before the event's values are read, so a mouseMove with a "button"
    // fails by that name instead of having the button ignored.
    for (const auto& [name, value] : entry.items()) {
        bool known = name == "at" || name == "kind" ||
                     std::find(used.begin(), used.end(), name) != used.end();
        if (!known) {
            throw BadEntry(fmt::format("field \"{}\" is not used by {}", name,
                                       inputEventKindName(event.kind)));
        }
    }
    if (event.isTouch()) {
        event.fingerId = readFinger(entry);
        event.position = readPosition(entry);
    } else if (event.isMouse()) {
        event.position = readPosition(entry);
        if (event.kind != InputEventKind::MouseMove)
            event.button = readButton(entry);
    } else if (event.kind == InputEventKind::Scroll) {
        event.scrollDelta = readNumber(entry, "delta");
    } else if (event.kind == InputEventKind::Text) {
        const Json& text = field(entry, "text");
        if (!text.is_string())
            throw BadEntry("\"text\" must be a string");
        event.text = text.get<std::string>();
    } else {
        event.key = readKey(entry);
    }
    return event;
}

double readAt(const Json& entry) {
    const Json& value = field(entry, "at");
    if (!value.is_number()) {
        throw BadEntry("\"at\" must be a number");
    }
    return value.get<double>();
}

/// nlohmann's message without its "[json.exception...] " prefix.
}  // namespace

std::optional<std::string> InputScript::check(double at, const InputEvent& event) const {
    // Writing !(at >= 1) also catches NaN, which fails every ordered comparison. Frame 2.5 is
    // refused because floor gives 2, and infinity, which equals its own floor, is stopped by the
    // upper bound.
    if (clock_ == Clock::Frames && (!(at >= 1) || at != std::floor(at) || at > 1e9)) {
        return fmt::format("\"at\" must be a whole frame number of at least 1, not {}", at);
    }
    if (clock_ == Clock::Seconds && (!std::isfinite(at) || at < 0)) {
        return fmt::format("\"at\" must be a number of seconds of at least 0, not {}", at);
    }
    // Equal times are allowed, and such entries keep the order in which they were added.
    if (!entries_.empty() && at < entries_.back().at) {
        return fmt::format("\"at\" {} is earlier than the entry before it ({})", at,
                           entries_.back().at);
    }
    if (event.isTouch() && event.fingerId < 0)
        return "\"finger\" must be at least 0";
    if (event.isMouse() && (event.button < 0 || event.button > 2)) {
        return "\"button\" must be 0, 1 or 2";
    }
    bool isKey = event.kind == InputEventKind::KeyDown || event.kind == InputEventKind::KeyUp;
    if (isKey && (event.key == KeyCode::None || event.key >= KeyCode::Count)) {
        return "the event has no key";
    }
    if (!event.isTouch())
        return std::nullopt;
    // fingersDown_ holds the fingers whose touchDown was accepted without a later touchUp or
    // touchCancel. Finger 0 can thus go down, up and down again, but a second touchDown without a
    // lift between is refused.
    bool down =
        std::find(fingersDown_.begin(), fingersDown_.end(), event.fingerId) != fingersDown_.end();
    if (event.kind == InputEventKind::TouchDown && down) {
        return fmt::format("touchDown for finger {}, which is already down", event.fingerId);
    }
    if (event.kind != InputEventKind::TouchDown && !down) {
        return fmt::format("{} for finger {}, which is not down", inputEventKindName(event.kind),
                           event.fingerId);
    }
    return std::nullopt;
}

InputScript& InputScript::add(double at, InputEvent event) {
    // Nothing is changed until check has passed, so a refused event leaves the script as it was. A
    // finger is in fingersDown_ at most once, since check refuses a repeated touchDown.
    if (auto reason = check(at, event)) {
        throw std::invalid_argument("InputScript::add: " + *reason);
    }
    if (event.kind == InputEventKind::TouchDown) {
        fingersDown_.push_back(event.fingerId);
    } else if (event.kind == InputEventKind::TouchUp || event.kind == InputEventKind::TouchCancel) {
        std::erase(fingersDown_, event.fingerId);
    }
    entries_.push_back(Entry{at, std::move(event)});
    return *this;
}

InputScript& InputScript::tap(int fingerId, Vec2 position, double at, double interval) {
    add(at, InputEvent::touch(InputEventKind::TouchDown, fingerId, position));
    return add(at + interval, InputEvent::touch(InputEventKind::TouchUp, fingerId, position));
}

InputScript& InputScript::drag(int fingerId, Vec2 from, Vec2 to, double at, int moves,
                               double interval) {
    add(at, InputEvent::touch(InputEventKind::TouchDown, fingerId, from));
    // From (0, 0) to (30, 0) at 1 with 3 moves and interval 1, the finger lands at 1, moves to x
    // 10, 20 and 30 at 2, 3 and 4, and lifts at 5. Multiplying by i avoids the rounding error that
    // repeated adding would build up.
    for (int i = 1; i <= moves; ++i) {
        Vec2 point = from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves));
        add(at + i * interval, InputEvent::touch(InputEventKind::TouchMove, fingerId, point));
    }
    // Zero or negative `moves` skips the loop, and with it the division by `moves`; max then puts
    // the lift one interval after the landing.
    double liftAt = at + (std::max(moves, 0) + 1) * interval;
    return add(liftAt, InputEvent::touch(InputEventKind::TouchUp, fingerId, to));
}

std::optional<InputScript> InputScript::loadFile(const std::filesystem::path& path) {
    std::string text;
    try {
        text = JsonReader::readText(path, JsonReader::Limits{}.maxBytes);
    } catch (const JsonError& error) {
        Log::error(fmt::format("Input script '{}': {}", path.string(), error.reason()));
        return std::nullopt;
    }
    return parse(text, path.string());
}

std::optional<InputScript> InputScript::parse(std::string_view text, std::string_view sourceName) {
    auto fail = [&](std::string_view where, std::string_view reason) {
        Log::error(fmt::format("Input script '{}': {}{}", sourceName, where, reason));
        return std::nullopt;
    };
    Json root;
    try {
        root = JsonReader::parse(text, std::string(sourceName));
    } catch (const JsonError& error) {
        return fail("", "not valid JSON: " + error.placeAndReason());
    }
    if (!root.is_object() || !root.contains("events") || !root["events"].is_array()) {
        return fail("", "expected an object with an \"events\" list");
    }
    for (const auto& [name, value] : root.items()) {
        if (name != "events" && name != "clock") {
            return fail("", fmt::format("unknown field \"{}\"", name));
        }
    }
    Clock clock = Clock::Frames;
    if (root.contains("clock")) {
        const Json& value = root["clock"];
        // A value that is not a string equals neither name, so it is refused here without a type
        // test.
        if (value != "frames" && value != "seconds") {
            return fail("", "\"clock\" must be \"frames\" or \"seconds\"");
        }
        clock = value == "seconds" ? Clock::Seconds : Clock::Frames;
    }
    InputScript script(clock);
    const Json& events = root["events"];
    for (size_t i = 0; i < events.size(); ++i) {
        try {
            if (!events[i].is_object())
                throw BadEntry("an event must be an object");
            double at = readAt(events[i]);
            InputEvent event = readEvent(events[i]);
            // check runs first so that a refusal becomes a BadEntry, which the handler below
            // reports with the entry's index. add repeats the test but would throw
            // std::invalid_argument, which is not caught here.
            if (auto reason = script.check(at, event))
                throw BadEntry(*reason);
            script.add(at, std::move(event));
        } catch (const BadEntry& error) {
            // One bad entry discards the whole script. Indexes count from 0, so the third event is
            // named events[2].
            return fail(fmt::format("events[{}]: ", i), error.what());
        }
    }
    return script;
}

}  // namespace engine
