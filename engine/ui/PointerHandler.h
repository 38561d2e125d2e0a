#pragma once
// What a component implements, beside its Component base, to hear the pointer on its UI
// element: UiEventSystem delivers presses, releases, drags and clicks to the nearest object
// (from the one hit upwards) carrying an active, enabled PointerHandler. Main thread.

#include "engine/core/Math.h"

namespace engine {

/// One pointer event; positions are screen pixels from the lower left.
struct PointerEvent {
    /// The finger id, or -1 for the mouse.
    int pointerId = -1;
    Vec2 position{0};
    /// Movement since the pointer's previous event.
    Vec2 delta{0};
    /// Where the press began.
    Vec2 pressPosition{0};
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// The pointer went down on this element.
    virtual void onPointerDown(const PointerEvent& event) {}
    /// The pointer that went down on this element came up (wherever it is now).
    virtual void onPointerUp(const PointerEvent& event) {}
    /// The pointer that went down on this element moved.
    virtual void onDrag(const PointerEvent& event) {}
    /// The pointer went down and came up on this element.
    virtual void onPointerClick(const PointerEvent& event) {}
};

}  // namespace engine
