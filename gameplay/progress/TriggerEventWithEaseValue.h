#pragma once
// Plays a float from `from` to `to` over `duration` seconds with `ease` each time it is
// enabled, raising `listeners` with every value; the value reached is kept in `from`, so
// enabling it again goes on from there. Placed in level templates. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "gameplay/progress/FloatEaseValueEvent.h"

namespace posegame {

class TriggerEventWithEaseValue : public engine::Behaviour {
public:
    float from = 0;
    float to = 1;
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;
    FloatEaseValueEvent listeners;

    /// Starts the tween (ending one still running where it is).
    void onEnable() override;

    static void describe(engine::TypeBuilder<TriggerEventWithEaseValue>& type);

private:
    engine::Tween tween_;
};

}  // namespace posegame
