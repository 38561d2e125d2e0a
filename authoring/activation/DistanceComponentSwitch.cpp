/*
 * Measures the gap between two transforms each frame and, when it passes the near or far test, has
 * ComponentSwitch set the listed components to the state fixed at construction.
 */
#include "authoring/activation/DistanceComponentSwitch.h"

#include "authoring/activation/ComponentSwitch.h"

#include <glm/geometric.hpp>

namespace posegame {

bool DistanceComponentSwitch::conditionHolds() const {
    const engine::Transform* from = hand.get();
    const engine::Transform* to = target.get();
    if (!from || !to) {
        return false;
    }
    engine::Vec3 offset = from->position() - to->position();
    if (ignoreXAxisDistance) {
        offset.x = 0;
    }
    if (ignoreYAxisDistance) {
        offset.y = 0;
    }
    if (ignoreZAxisDistance) {
        offset.z = 0;
    }
    float apart = glm::length(offset);
    // Both comparisons are strict: with distance 2, a gap of exactly 2 switches nothing in either
    // mode.
    return whenFar ? apart > distance : apart < distance;
}

void DistanceComponentSwitch::update() {
    if (pickedUp && !allowPickingUpMoreThanOnce) {
        return;
    }
    // With repeats allowed, the switching below runs again in every frame in which the condition
    // holds, not just on crossing.
    if (!conditionHolds()) {
        return;
    }
    pickedUp = true;
    ComponentSwitch::setEnabled(component, additionalComponents, enables_);
    if (disableThisWhenPickedUp) {
        setEnabled(false);
    }
}

}  // namespace posegame
