#pragma once
// A Component that can own routines and delayed calls. Its routines stop when its object
// is deactivated or destroyed (not when the component alone is disabled); its delayed
// calls are dropped once it is gone.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <vector>

namespace engine {

class Behaviour : public Component {
public:
    /// Runs `routine` now up to its first wait. On an object that is not active in a World it
    /// logs a warning and does nothing. The returned handle is null if it already finished.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineHandle handle) const;

    /// Calls `method` on this component after `seconds` of scaled game time (in the update
    /// phase, at the earliest next frame), unless the component is gone by then.
    template <class T>
    void invoke(void (T::*method)(), float seconds) {
        Ref<T> self(static_cast<T*>(this));
        scheduleCall(
            [self, method] {
                if (T* target = self.get()) {
                    (target->*method)();
                }
            },
            seconds);
    }
    /// Drops every pending delayed call of this component.
    void cancelInvoke();
    bool isInvoking() const;

private:
    void scheduleCall(std::function<void()> call, float seconds);

    std::vector<RoutineHandle> routines_;
};

}  // namespace engine
