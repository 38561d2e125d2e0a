#pragma once
// What the kit's all-state watchers share: each frame until it has fired, a watcher checks
// every entry of its list (empty entries skipped, so an empty list holds at once) and, the
// first time all of them are in the watched state, sets `triggered` and invokes its listeners.
// Main thread, update phase.

#include "engine/core/Ref.h"
#include "engine/reflect/Event.h"

#include <algorithm>
#include <vector>

namespace posegame {

class StateWatch {
public:
    template <class T, class Holds>
    static void check(const std::vector<engine::Ref<T>>& entries, Holds holds, bool& triggered,
                      engine::Event<>& listeners) {
        if (triggered) {
            return;
        }
        bool all = std::all_of(entries.begin(), entries.end(), [&](const engine::Ref<T>& entry) {
            const T* target = entry.get();
            return !target || holds(*target);
        });
        if (all) {
            triggered = true;
            listeners.invoke();
        }
    }
};

}  // namespace posegame
