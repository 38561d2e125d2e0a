/*
 * Samples a contact flag on a timer: the physics callbacks only raise it, while the routine
 * started on each enabling reads it, switches the component and lowers it again.
 */
#include "authoring/timed/KeepComponentEnabledWhenColliding.h"

#include "authoring/activation/ComponentSwitch.h"
#include "engine/routine/Waits.h"

namespace posegame {

void KeepComponentEnabledWhenColliding::onEnable() {
    startRoutine(monitor());
}

engine::Routine KeepComponentEnabledWhenColliding::monitor() {
    for (;;) {
        float period = monitorPeriod;
        co_await engine::seconds(period);
        // Unequal means enable: a contact with `reverse` off gives true != false, so enabled; with
        // `reverse` on it gives true != true, so disabled.
        ComponentSwitch::setEnabled(componentToEnable, didCollisionOccurSinceLastTick != reverse);
        // Lowered only after use, so that a contact during the wait counts for this tick; a
        // lasting one raises it again through the stay callbacks.
        didCollisionOccurSinceLastTick = false;
    }
}

void KeepComponentEnabledWhenColliding::describe(
    engine::TypeBuilder<KeepComponentEnabledWhenColliding>& type) {
    using T = KeepComponentEnabledWhenColliding;
    type.field("monitorPeriod", &T::monitorPeriod)
        .field("didCollisionOccurSinceLastTick", &T::didCollisionOccurSinceLastTick)
        .field("reverse", &T::reverse)
        .field("componentToEnable", &T::componentToEnable);
}

}  // namespace posegame
