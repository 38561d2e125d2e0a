/*
 * Drives a float with a tween and passes each value to the listeners, using `from` both as start
 * and as running value.
 */
#include "gameplay/progress/TriggerEventWithEaseValue.h"

#include "engine/tween/TweenManager.h"

namespace posegame {

void TriggerEventWithEaseValue::onEnable() {
    // Without this, two tweens would write `from` at once.
    tween_.kill();
    engine::Ref<TriggerEventWithEaseValue> self(this);
    tween_ = world()
                 .service<engine::TweenManager>()
                 .to([self] { return self.require().from; },
                     [self](float value) {
                         TriggerEventWithEaseValue& trigger = self.require();
                         // Stored before the listeners run, so they can read it. Enabling again at
                         // 0.4 plays 0.4 to 1 over the full duration.
                         trigger.from = value;
                         trigger.listeners.invoke(value);
                     },
                     to, duration)
                 .setEase(ease)
                 .setTarget(self);
}

void TriggerEventWithEaseValue::describe(engine::TypeBuilder<TriggerEventWithEaseValue>& type) {
    type.field("from", &TriggerEventWithEaseValue::from)
        .field("to", &TriggerEventWithEaseValue::to)
        .field("duration", &TriggerEventWithEaseValue::duration)
        .field("ease", &TriggerEventWithEaseValue::ease)
        .field("listeners", &TriggerEventWithEaseValue::listeners);
}

}  // namespace posegame
