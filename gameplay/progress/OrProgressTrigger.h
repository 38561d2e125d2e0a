#pragma once
// In range while at least one child trigger is in range. Main thread.

#include "gameplay/progress/CompositeProgressTrigger.h"

namespace posegame {

class OrProgressTrigger : public CompositeProgressTrigger {
public:
    void trigger(bool childInRange) override {
        CompositeProgressTrigger::trigger(childInRange);
        setInRange(someInRange());
    }
    bool someInRange() const { return inRangeTriggerCount > 0; }

    static void describe(engine::TypeBuilder<OrProgressTrigger>& type) {}
};

}  // namespace posegame
