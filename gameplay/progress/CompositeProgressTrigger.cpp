/*
 * Collects child triggers and routes their range changes into one running count. Each child's
 * listener calls the virtual trigger(), so a subclass can update the count and then judge it.
 */
#include "gameplay/progress/CompositeProgressTrigger.h"

#include "shell/utils/TransformUtils.h"

namespace posegame {

void CompositeProgressTrigger::awake() {
    std::vector<ProgressTrigger*> found;
    TransformUtils::findAll<ProgressTrigger>(&transform(), found, 1, false);
    triggers.clear();
    // The listeners hold this reference and check it at each call, as a child may outlive the
    // composite.
    engine::Ref<CompositeProgressTrigger> self(this);
    for (ProgressTrigger* child : found) {
        if (child == this) {
            continue;
        }
        triggers.emplace_back(child);
        child->listeners.addListener([self](bool childInRange) {
            if (CompositeProgressTrigger* composite = self.get()) {
                composite->trigger(childInRange);
            }
        });
    }
    triggerCount = static_cast<int>(triggers.size());
}

void CompositeProgressTrigger::trigger(bool childInRange) {
    inRangeTriggerCount += childInRange ? 1 : -1;
}

}  // namespace posegame
