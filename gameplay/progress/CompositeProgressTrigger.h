#pragma once
// Base of triggers that combine the triggers on their own object and its direct children
// (collected when created, active ones only): it counts how many are in range, relying on each
// firing only on change, and subclasses decide from the count. Main thread.

#include "engine/core/Ref.h"
#include "gameplay/progress/ProgressTrigger.h"

#include <vector>

namespace posegame {

class CompositeProgressTrigger : public ProgressTrigger {
public:
    std::vector<engine::Ref<ProgressTrigger>> triggers;
    int triggerCount = 0;
    int inRangeTriggerCount = 0;

    /// Creation hook: collects the child triggers and listens to each.
    void awake() override;
    /// One child entered (true) or left (false) its range.
    virtual void trigger(bool childInRange);

    static void describe(engine::TypeBuilder<CompositeProgressTrigger>& type) {
        type.field("triggers", &CompositeProgressTrigger::triggers)
            .field("triggerCount", &CompositeProgressTrigger::triggerCount)
            .field("inRangeTriggerCount", &CompositeProgressTrigger::inRangeTriggerCount);
    }
};

}  // namespace posegame
