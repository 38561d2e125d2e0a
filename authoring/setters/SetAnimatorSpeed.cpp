/*
 * Changes an animator's playback speed on enabling, directly or through the TweenManager, and can
 * put the noted speed back on disabling. Both handlers share originalSpeed.
 */
#include "authoring/setters/SetAnimatorSpeed.h"

#include "authoring/KitTarget.h"
#include "engine/tween/TweenManager.h"

namespace posegame {

void SetAnimatorSpeed::onEnable() {
    engine::Animator* target = KitTarget::get(animator, *this, "animator");
    if (!target) {
        return;
    }
    // Read before any change below. Enabling again while a tween has brought the speed to 0.5
    // notes 0.5.
    originalSpeed = target->speed();
    if (duration == 0) {
        target->setSpeed(speed);
        return;
    }
    // Zero is a valid start, which is why a negative number means unset. With a duration of 0 this
    // field has no effect.
    if (optionalFromSpeed >= 0) {
        target->setSpeed(optionalFromSpeed);
    }
    engine::Ref<engine::Animator> ref = animator;
    world()
        .service<engine::TweenManager>()
        .to([ref] { return ref->speed(); }, [ref](float value) { ref->setSpeed(value); }, speed,
            duration)
        .setEase(ease)
        .setTarget(ref);
}

void SetAnimatorSpeed::onDisable() {
    // A tween still running is left alone and may write over the restored speed.
    if (engine::Animator* target = animator.get(); target && unassignOnDisable) {
        target->setSpeed(originalSpeed);
    }
}

void SetAnimatorSpeed::describe(engine::TypeBuilder<SetAnimatorSpeed>& type) {
    using T = SetAnimatorSpeed;
    type.field("animator", &T::animator)
        .field("optionalFromSpeed", &T::optionalFromSpeed)
        .field("speed", &T::speed)
        .field("duration", &T::duration)
        .field("unassignOnDisable", &T::unassignOnDisable)
        .field("originalSpeed", &T::originalSpeed)
        .field("ease", &T::ease);
}

}  // namespace posegame
