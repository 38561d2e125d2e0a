/*
 * Puts an animator at a chosen time of a named animation and holds it there by stopping playback.
 */
#include "authoring/setters/SetAnimatorTime.h"

#include "authoring/KitTarget.h"

namespace posegame {

void SetAnimatorTime::setTime(float t) {
    // Kept even if the animator is missing or has no layers.
    time = t;
    engine::Animator* target = KitTarget::get(animator, *this, "animator");
    if (!target) {
        return;
    }
    if (target->layerCount() == 0) {
        engine::Log::warning("SetAnimatorTime on '" + name() +
                             "': the animator has no controller; nothing is set");
        return;
    }
    target->play(animationName, 0, time);
    // Without this, playback would run on from that time. Nothing in this class restores the
    // earlier speed.
    target->setSpeed(0);
}

void SetAnimatorTime::describe(engine::TypeBuilder<SetAnimatorTime>& type) {
    using T = SetAnimatorTime;
    type.field("animator", &T::animator)
        .field("animationName", &T::animationName)
        .field("time", &T::time)
        .method("setTime", &T::setTime);
}

}  // namespace posegame
