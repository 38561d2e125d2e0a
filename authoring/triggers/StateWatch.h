#pragma once
// The check the kit's state watchers share: the first time every entry of a list holds (empty
// entries skipped, so an empty list holds at once), `triggered` is set and the listeners are
// invoked; once triggered, nothing more. Main thread, update phase.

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
        if (triggered || !std::all_of(entries.begin(), entries.end(),
                                      [&](const engine::Ref<T>& e) { return !e || holds(*e); })) {
            return;
        }
        triggered = true;
        listeners.invoke();
    }
};

}  // namespace posegame
