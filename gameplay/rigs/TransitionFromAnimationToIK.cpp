/*
 * Starts two tweens on enable, an optional move of the IK body's object and a fade of its weight,
 * which run side by side; without an IK body neither starts.
 */
#include "gameplay/rigs/TransitionFromAnimationToIK.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void TransitionFromAnimationToIK::onEnable() {
    engine::IkBody* body = ik.get();
    if (!body) {
        reportMissing(*this, "ik");
        return;
    }
    auto& tweens = world().service<engine::TweenManager>();
    if (engine::Transform* destination = optionalDestinationTransform.get()) {
        // The destination's position is read once here, so a target that moves later is not
        // followed. With a duration of 0.5 the move takes 0.25 s and ends while the weight is
        // still fading in.
        engine::tweens::move(tweens, body->transform(), destination->position(), duration * 0.5f);
    }
    engine::Ref<engine::IkBody> weighted = body;
    tweens
        .to([weighted] { return weighted->positionWeight; },
            [weighted](float weight) {
                if (engine::IkBody* target = weighted.get()) {
                    target->positionWeight = weight;
                }
            },
            1.0f, duration)
        .setTarget(weighted);
}

void TransitionFromAnimationToIK::describe(engine::TypeBuilder<TransitionFromAnimationToIK>& type) {
    type.field("ik", &TransitionFromAnimationToIK::ik)
        .field("optionalDestinationTransform",
               &TransitionFromAnimationToIK::optionalDestinationTransform)
        .field("duration", &TransitionFromAnimationToIK::duration);
}

}  // namespace posegame
