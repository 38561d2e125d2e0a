#pragma once
// Kit component: keeps its object active for `duration` seconds of game time from each
// enabling, then deactivates the object. Main thread, in the update phase.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class EnableForDuration : public engine::Component {
public:
    /// Seconds of scaled game time.
    float duration = 0;
    /// Game time of the last enabling, in seconds.
    float enableStartTime = 0;
    /// Counting down; cleared when the object is created and once the duration has passed.
    bool isEnabled = false;

    void awake() override { isEnabled = false; }
    void onEnable() override;
    void update() override;

    static void describe(engine::TypeBuilder<EnableForDuration>& type) {
        type.field("duration", &EnableForDuration::duration)
            .field("enableStartTime", &EnableForDuration::enableStartTime)
            .field("isEnabled", &EnableForDuration::isEnabled);
    }
};

}  // namespace posegame
