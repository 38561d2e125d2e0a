/*
 * Starts the animator's move and the IK fade together on enable. The two halves check their own
 * references, so a missing one stops its own half and leaves the other running. Tween lengths all
 * derive from the one duration, with the move scaled separately.
 */
#include "gameplay/rigs/TransitionFromIKToAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void TransitionFromIKToAnimation::onEnable() {
    // Comes before the IK check, so the animator moves even when the IK body is missing. With no
    // destination, the animator is not needed and its absence is not reported.
    if (engine::Transform* destination = animatorDestinationTransform.get()) {
        moveAnimator(*destination);
    }
    if (!ik) {
        reportMissing(*this, "ik");
        return;
    }
    engine::Ref<engine::IkBody> weighted = ik;
    world()
        .service<engine::TweenManager>()
        .to([weighted] { return weighted->positionWeight; },
            [weighted](float weight) {
                if (engine::IkBody* target = weighted.get()) {
                    target->positionWeight = weight;
                }
            },
            targetIKMappingWeight, duration)
        .setTarget(weighted);
}

void TransitionFromIKToAnimation::moveAnimator(engine::Transform& destination) {
    engine::Animator* moved = animator.get();
    if (!moved) {
        reportMissing(*this, "animator");
        return;
    }
    auto& tweens = world().service<engine::TweenManager>();
    // With the defaults the move takes 0.5 × 0.5 = 0.25 s, half as long as the fade; an immediate
    // move passes 0 seconds instead.
    float moveSeconds = moveImmediately ? 0 : duration * moveDurationScale;
    engine::tweens::move(tweens, moved->transform(), destination.position(), moveSeconds);
    // Turning uses the full duration, even when the move is immediate or scaled.
    if (rotate) {
        engine::tweens::rotate(tweens, moved->transform(), destination.rotation(), duration);
    }
}

void TransitionFromIKToAnimation::describe(engine::TypeBuilder<TransitionFromIKToAnimation>& type) {
    type.field("animator", &TransitionFromIKToAnimation::animator)
        .field("ik", &TransitionFromIKToAnimation::ik)
        .field("animatorDestinationTransform",
               &TransitionFromIKToAnimation::animatorDestinationTransform)
        .field("rotate", &TransitionFromIKToAnimation::rotate)
        .field("duration", &TransitionFromIKToAnimation::duration)
        .field("moveDurationScale", &TransitionFromIKToAnimation::moveDurationScale)
        .field("moveImmediately", &TransitionFromIKToAnimation::moveImmediately)
        .field("targetIKMappingWeight", &TransitionFromIKToAnimation::targetIKMappingWeight);
}

}  // namespace posegame
