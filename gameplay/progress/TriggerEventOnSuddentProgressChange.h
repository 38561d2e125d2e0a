#pragma once
// Raises `listeners` when a provider's progress changes fast: when the change gathered within
// the current `period` exceeds `progressAmountPerSecondToTrigger` (compared as it is, not scaled
// to a second) and `cooldownDelay` seconds have passed since the last time. Placed in level
// templates; measured each frame in game time. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/progress/ProgressProvider.h"

namespace posegame {

class TriggerEventOnSuddentProgressChange : public engine::Behaviour {
public:
    engine::Event<> listeners;
    engine::Ref<ProgressProvider> progressProvider;
    float lastFrameProgress = 0;
    float progressAmountPerSecondToTrigger = 0;
    float cooldownDelay = 0;
    /// Seconds after which the gathered change starts again from 0.
    float period = 0.5f;
    float accumulatedTime = 0;
    float accumulatedProgress = 0;
    /// Game time of the last firing (state).
    float lastTriggerTimestamp = 0;

    void onEnable() override;
    void update() override;

    static void describe(engine::TypeBuilder<TriggerEventOnSuddentProgressChange>& type);
};

}  // namespace posegame
