/*
 * Resolves both points on each physics step, reduces them to one ray and a blocked flag, and lets
 * `reverse` decide what that flag triggers. Firing goes through fire(), where the count can hold
 * back `listeners`, while `valueListeners` is invoked outside that check. No earlier result is
 * kept, so an unchanged ray triggers again on the next step.
 */
#include "authoring/triggers/TriggerEventOnRaycastCollisionBetweenTwoPoints.h"

#include "authoring/KitTarget.h"
#include "authoring/triggers/FireCount.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

#include <glm/geometric.hpp>

#include <cstdint>

namespace posegame {

void TriggerEventOnRaycastCollisionBetweenTwoPoints::fixedUpdate() {
    engine::Transform* start = KitTarget::get(from, *this, "from", warnedFrom_);
    engine::Transform* end = KitTarget::get(to, *this, "to", warnedTo_);
    if (!start || !end) {
        return;
    }
    engine::Vec3 origin = start->position();
    engine::Vec3 goal = end->position();
    // The extension runs along the line between the points: from (0,0,0) to (0,0,4) with
    // extendedLength 2 moves goal to (0,0,6).
    if (extendedLength > 0) {
        goal += engine::math::normalizedOrZero(goal - origin) * extendedLength;
    }
    // Taken again from the moved goal, because its length is the cast's maximum distance; the
    // earlier difference would lose the extension.
    engine::Vec3 direction = goal - origin;
    bool blocked = world()
                       .service<engine::PhysicsWorld>()
                       .raycast(origin, engine::math::normalizedOrZero(direction),
                                glm::length(direction), static_cast<uint32_t>(layerMask))
                       .has_value();
    if (blocked) {
        if (!reverse) {
            fire();
        }
        valueListeners.invoke(!reverse);
    } else if (reverse) {
        fire();
        valueListeners.invoke(true);
    }
}

void TriggerEventOnRaycastCollisionBetweenTwoPoints::fire() {
    if (FireCount::countUp(fireCount, fireOnlyOnce)) {
        listeners.invoke();
    }
}

void TriggerEventOnRaycastCollisionBetweenTwoPoints::describe(
    engine::TypeBuilder<TriggerEventOnRaycastCollisionBetweenTwoPoints>& type) {
    using T = TriggerEventOnRaycastCollisionBetweenTwoPoints;
    type.field("listeners", &T::listeners)
        .field("from", &T::from)
        .field("to", &T::to)
        .field("fireCount", &T::fireCount)
        .field("fireOnlyOnce", &T::fireOnlyOnce)
        .field("reverse", &T::reverse)
        .field("extendedLength", &T::extendedLength)
        .field("valueListeners", &T::valueListeners)
        .field("layerMask", &T::layerMask);
}

}  // namespace posegame
