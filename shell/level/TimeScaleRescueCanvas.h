#pragma once
// A screen overlay shown while game time is slowed: its button restores the time scale, and
// it destroys its own object in the first frame the time scale is 1 or more. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TimeScaleRescueCanvas : public engine::Behaviour {
public:
    void update() override;
    /// Logs "Restoring time scale" and sets the time scale to 1.
    void restoreTimeScale();

    static void describe(engine::TypeBuilder<TimeScaleRescueCanvas>& type) {
        type.method("restoreTimeScale", &TimeScaleRescueCanvas::restoreTimeScale);
    }
};

}  // namespace posegame
