/*
 * Drives a weight stored directly on the IK body, so it calls setOrTween with small lambdas over
 * that field instead of going through an effector.
 */
#include "gameplay/rigs/SetIKMaintainHeadRotation.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetIKMaintainHeadRotation::onEnable() {
    if (!ik) {
        reportMissing(*this, "ik");
        return;
    }
    // The copy serves as both the tween's owner and its write target, so the tween ends once the
    // body is destroyed.
    engine::Ref<engine::IkBody> body = ik;
    setOrTween(
        world(), body, [body] { return body->maintainHeadRotationWeight; },
        [body](float weight) {
            if (engine::IkBody* target = body.get()) {
                target->maintainHeadRotationWeight = weight;
            }
        },
        value, duration);
}

void SetIKMaintainHeadRotation::describe(engine::TypeBuilder<SetIKMaintainHeadRotation>& type) {
    type.field("ik", &SetIKMaintainHeadRotation::ik)
        .field("duration", &SetIKMaintainHeadRotation::duration)
        .field("value", &SetIKMaintainHeadRotation::value);
}

}  // namespace posegame
