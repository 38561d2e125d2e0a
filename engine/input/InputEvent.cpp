/*
 * Builds input events with only the fields their kind uses filled in, and maps event kinds to and
 * from their script names. Both name lookups share one table whose order must match the
 * enumerators of InputEventKind, because a kind's number is its index there.
 */
#include "engine/input/InputEvent.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::string_view, 11> kKindNames = {
    "touchDown", "touchMove", "touchUp", "touchCancel", "mouseDown", "mouseUp",
    "mouseMove", "scroll",    "keyDown", "keyUp",       "text",
};

}  // namespace

std::string_view inputEventKindName(InputEventKind kind) {
    // Text, the last kind, is index 10 of 11; a value cast from outside the enum makes at() throw
    // std::out_of_range.
    return kKindNames.at(static_cast<size_t>(kind));
}

std::optional<InputEventKind> inputEventKindFromName(std::string_view name) {
    for (size_t i = 0; i < kKindNames.size(); ++i) {
        // The match is exact: "keyDown" gives index 8, while "keydown" finds nothing.
        if (kKindNames[i] == name) {
            return static_cast<InputEventKind>(i);
        }
    }
    return std::nullopt;
}

InputEvent InputEvent::touch(InputEventKind kind, int fingerId, Vec2 position) {
    InputEvent event;
    event.kind = kind;
    event.fingerId = fingerId;
    event.position = position;
    return event;
}

InputEvent InputEvent::mouse(InputEventKind kind, int button, Vec2 position) {
    InputEvent event;
    event.kind = kind;
    event.button = button;
    event.position = position;
    return event;
}

InputEvent InputEvent::keyEvent(InputEventKind kind, KeyCode key) {
    InputEvent event;
    event.kind = kind;
    event.key = key;
    return event;
}

InputEvent InputEvent::scroll(float delta) {
    InputEvent event;
    event.kind = InputEventKind::Scroll;
    event.scrollDelta = delta;
    return event;
}

InputEvent InputEvent::typed(std::string text) {
    InputEvent event;
    event.kind = InputEventKind::Text;
    event.text = std::move(text);
    return event;
}

}  // namespace engine
