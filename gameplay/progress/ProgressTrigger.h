#pragma once
// Base of the progress triggers: raises `listeners` with the new state whenever the watched
// value enters or leaves its range, and only then (an initial "out of range" never fires).
// Subclasses watch their value each frame. Placed in level templates. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/progress/ProgressEvent.h"

namespace posegame {

class ProgressTrigger : public engine::Behaviour {
public:
    ProgressEvent listeners;
    bool inRange = false;

    /// Stores `value` and raises `listeners` with it when it differs from `inRange`.
    void setInRange(bool value);
    bool isInRange() const { return inRange; }

    static void describe(engine::TypeBuilder<ProgressTrigger>& type) {
        type.field("listeners", &ProgressTrigger::listeners)
            .field("inRange", &ProgressTrigger::inRange);
    }
};

}  // namespace posegame
