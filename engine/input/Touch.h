#pragma once
// One finger on the screen as the Input service reports it for the current frame. A plain
// value copied out of Input; positions are screen pixels with the origin at the bottom left.

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    /// Movement since the previous frame, in pixels (zero in the frame the finger lands).
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    /// 1 for a single tap; 2, 3... for quick taps in the same place (see Input).
    int tapCount = 1;
};

}  // namespace engine
