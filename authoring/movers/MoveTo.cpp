/*
 * Sends an object to a reference's position, and on request its rotation, when enabled. The goal
 * is worked out once from the reference at that moment, so later movement of the reference is not
 * followed. The tween handles collect in a list that onDisable or a direct killTween call empties.
 */
#include "authoring/movers/MoveTo.h"

#include "authoring/KitTarget.h"
#include "authoring/movers/KitTween.h"

namespace posegame {

void MoveTo::onEnable() {
    engine::Transform* moved = KitTarget::get(movedObject, *this, "movedObject");
    if (!moved) {
        return;
    }
    const engine::Transform& reference = optionalTarget ? *optionalTarget : transform();
    engine::Vec3 goal = reference.position();
    // Scaling comes before the ignored axes, so a kept axis holds its unscaled current value. A
    // goal of (2, 4, 6) with multiplier (1, 0, 1) becomes (2, 0, 6); with `ignoreAxisY` and a
    // current y of 5 it ends as (2, 5, 6).
    if (multiplier != engine::Vec3(1)) {
        goal *= multiplier;
    }
    // Read in the same space that moveTo writes, or an ignored axis would shift.
    const engine::Vec3 current = localSpace ? moved->localPosition() : moved->position();
    if (ignoreAxisX) {
        goal.x = current.x;
    }
    if (ignoreAxisY) {
        goal.y = current.y;
    }
    if (ignoreAxisZ) {
        goal.z = current.z;
    }
    const engine::Quat goalRotation = reference.rotation();
    tweens.push_back(KitTween::moveTo(*moved, goal, localSpace, duration, ease));
    if (rotate) {
        tweens.push_back(
            KitTween::rotateTo(*moved, goalRotation, localSpace, duration, engine::kDefaultEase));
    }
}

void MoveTo::onDisable() {
    if (killTweenOnDisable) {
        killTween();
    }
}

void MoveTo::killTween() {
    for (engine::Tween& tween : tweens) {
        tween.kill();
    }
    tweens.clear();
}

void MoveTo::describe(engine::TypeBuilder<MoveTo>& type) {
    using T = MoveTo;
    type.field("movedObject", &T::movedObject)
        .field("optionalTarget", &T::optionalTarget)
        .field("duration", &T::duration)
        .field("rotate", &T::rotate)
        .field("ease", &T::ease)
        .field("localSpace", &T::localSpace)
        .field("ignoreAxisX", &T::ignoreAxisX)
        .field("ignoreAxisY", &T::ignoreAxisY)
        .field("ignoreAxisZ", &T::ignoreAxisZ)
        .field("multiplier", &T::multiplier)
        .field("killTweenOnDisable", &T::killTweenOnDisable);
    type.method("killTween", &T::killTween);
}

}  // namespace posegame
