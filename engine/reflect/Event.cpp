/*
 * Compares content-wired event calls and runs them in list order.
 */
#include "engine/reflect/Event.h"

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

bool PersistentCall::operator==(const PersistentCall& other) const {
    return target == other.target && method == other.method && argument == other.argument;
}

void EventBase::invokePersistent(const MethodArg& eventArgument) const {
    // Copied: a call may change this event's own list.
    std::vector<PersistentCall> calls = calls_;
    for (const PersistentCall& call : calls) {
        // Without a method there is nothing to call, nor a name to put in a warning.
        if (!call.method) {
            continue;
        }
        // Resolved just before its own call, so a target destroyed by an earlier call in this loop
        // is noticed.
        Component* target = call.target.get();
        if (!target) {
            Log::warning("Event call '" + call.method->name() +
                         "' skipped: its target component is missing");
            continue;
        }
        call.method->invoke(*target, call.argument ? *call.argument : eventArgument);
    }
}

}  // namespace engine
