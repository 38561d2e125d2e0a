#pragma once
// In range while every child trigger is in range. Main thread.

#include "gameplay/progress/CompositeProgressTrigger.h"

namespace posegame {

class AndProgressTrigger : public CompositeProgressTrigger {
public:
    void trigger(bool childInRange) override {
        CompositeProgressTrigger::trigger(childInRange);
        setInRange(allInRange());
    }
    bool allInRange() const { return triggerCount == inRangeTriggerCount; }

    static void describe(engine::TypeBuilder<AndProgressTrigger>& type) {}
};

}  // namespace posegame
