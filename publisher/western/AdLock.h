#pragma once
// An ad cool-down: while this component exists on the ad manager's object (or below it), mock
// interstitials are held back. It notes when it started and removes itself after `life`
// seconds of game time. Main thread only.

#include "engine/core/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace posegame {

class AdLock : public engine::Behaviour {
public:
    /// Seconds the lock lasts.
    float life = 0;
    /// Game time (seconds) at which it started.
    float startTimestamp = 0;

    void start() override;

    static void describe(engine::TypeBuilder<AdLock>& type);

private:
    void expire();
};

}  // namespace posegame
