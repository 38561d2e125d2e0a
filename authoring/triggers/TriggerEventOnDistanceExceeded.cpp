/*
 * Compares the distance between two transforms with a limit each frame, keeping the measured value
 * and whether it has ever fired as described fields.
 */
#include "authoring/triggers/TriggerEventOnDistanceExceeded.h"

#include <glm/geometric.hpp>

namespace posegame {

void TriggerEventOnDistanceExceeded::update() {
    // Both are looked up before the test, each with its own warning flag, so two missing objects
    // are both reported. `lastDistance` then keeps its old value.
    engine::Transform* a = KitTarget::get(objA, *this, "objA", warnedA_);
    engine::Transform* b = KitTarget::get(objB, *this, "objB", warnedB_);
    if (!a || !b) {
        return;
    }
    lastDistance = glm::distance(a->position(), b->position());
    // A distance equal to the limit does not fire. `fired` is set without `fireOnlyOnce` too, so
    // turning that on later silences a component that has already fired.
    if (lastDistance > distance && !(fired && fireOnlyOnce)) {
        fired = true;
        listeners.invoke();
    }
}

void TriggerEventOnDistanceExceeded::describe(
    engine::TypeBuilder<TriggerEventOnDistanceExceeded>& type) {
    using T = TriggerEventOnDistanceExceeded;
    type.field("objA", &T::objA)
        .field("objB", &T::objB)
        .field("distance", &T::distance)
        .field("listeners", &T::listeners)
        .field("fireOnlyOnce", &T::fireOnlyOnce)
        .field("fired", &T::fired)
        .field("lastDistance", &T::lastDistance);
}

}  // namespace posegame
