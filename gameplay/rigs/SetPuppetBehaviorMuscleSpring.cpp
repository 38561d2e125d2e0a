/*
 * Tweens a puppet's muscle spring each time the component is enabled. It calls the tween manager
 * directly instead of setOrTween, so a duration of 0 has no immediate-write shortcut here.
 */
#include "gameplay/rigs/SetPuppetBehaviorMuscleSpring.h"

#include "engine/tween/TweenManager.h"
#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetPuppetBehaviorMuscleSpring::onEnable() {
    if (!puppet) {
        reportMissing(*this, "puppet");
        return;
    }
    // The tween works on this copy, so it neither needs the component afterwards nor follows a
    // later change of its `puppet` field.
    engine::Ref<engine::Puppet> driven = puppet;
    world()
        .service<engine::TweenManager>()
        .to([driven] { return driven->muscleSpring; },
            [driven](float spring) {
                if (engine::Puppet* target = driven.get()) {
                    target->muscleSpring = spring;
                }
            },
            muscleSpring, duration)
        .setTarget(driven);
}

void SetPuppetBehaviorMuscleSpring::describe(
    engine::TypeBuilder<SetPuppetBehaviorMuscleSpring>& type) {
    type.field("puppet", &SetPuppetBehaviorMuscleSpring::puppet)
        .field("muscleSpring", &SetPuppetBehaviorMuscleSpring::muscleSpring)
        .field("duration", &SetPuppetBehaviorMuscleSpring::duration);
}

}  // namespace posegame
