#pragma once
// One raw input event as a device (or ScriptedInput) hands it to the Input service: a finger
// landing, moving or lifting, a mouse button, a key, a scroll or typed text. A plain value.

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class InputEventKind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseDown,
    MouseUp,
    MouseMove,
    Scroll,
    KeyDown,
    KeyUp,
    Text
};

/// The kind's name as scripts spell it ("touchDown", "mouseMove", "keyUp", "text", ...).
std::string_view inputEventKindName(InputEventKind kind);
std::optional<InputEventKind> inputEventKindFromName(std::string_view name);

struct InputEvent {
    InputEventKind kind = InputEventKind::TouchDown;
    /// Touch events: the finger, 0 or more.
    int fingerId = 0;
    /// Touch and mouse events: screen pixels, origin bottom left.
    Vec2 position{0};
    /// Mouse buttons: 0 primary, 1 secondary, 2 middle.
    int button = 0;
    KeyCode key = KeyCode::None;
    /// Scroll: wheel movement, positive away from the user.
    float scrollDelta = 0;
    /// Text: the characters typed (UTF-8).
    std::string text;

    static InputEvent touch(InputEventKind kind, int fingerId, Vec2 position);
    static InputEvent mouse(InputEventKind kind, int button, Vec2 position);
    static InputEvent keyEvent(InputEventKind kind, KeyCode key);
    static InputEvent scroll(float delta);
    static InputEvent typed(std::string text);

    bool isTouch() const { return kind <= InputEventKind::TouchCancel; }
    bool isMouse() const {
        return kind >= InputEventKind::MouseDown && kind <= InputEventKind::MouseMove;
    }
};

}  // namespace engine
