#pragma once
// Kit component: inverts a bool every `durationForEachToggle` × `toggleRateMultiplier` seconds
// of scaled time and sends each new value to `listeners`; the first toggle (sending true) comes
// in its first frame. At most one toggle a frame. Main thread, in the update phase.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/input/ToggleBooleanEvent.h"

namespace posegame {

class ToggleBooleanAtRate : public engine::Component {
public:
    ToggleBooleanEvent listeners;
    /// Seconds between toggles at multiplier 1.
    float durationForEachToggle = 0;
    /// Seconds left until the next toggle; the toggle comes once it falls below 0.
    float accumulatedTime = 0;
    bool currentBooleanState = false;
    float toggleRateMultiplier = 1;

    /// Scales the time between toggles from the next toggle on.
    void setToggleRateMultiplier(float multiplier) { toggleRateMultiplier = multiplier; }
    /// Inverts `currentBooleanState` and invokes `listeners` with the new value.
    void toggle();

    void update() override;

    static void describe(engine::TypeBuilder<ToggleBooleanAtRate>& type);
};

}  // namespace posegame
