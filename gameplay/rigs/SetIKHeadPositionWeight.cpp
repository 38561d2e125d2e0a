/*
 * Drives the head effector's position weight through setOrTween. Here `ik` refers to the head
 * effector itself, not an IkBody, so no effector lookup is needed and driveEffectorWeight is not
 * used.
 */
#include "gameplay/rigs/SetIKHeadPositionWeight.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetIKHeadPositionWeight::onEnable() {
    if (!ik) {
        reportMissing(*this, "ik");
        return;
    }
    // Captured by value so that a running tween keeps its effector even if the field is changed.
    engine::Ref<engine::IkHeadEffector> head = ik;
    setOrTween(
        world(), head, [head] { return head->positionWeight; },
        [head](float weight) {
            if (engine::IkHeadEffector* target = head.get()) {
                target->positionWeight = weight;
            }
        },
        positionWeight, duration);
}

void SetIKHeadPositionWeight::describe(engine::TypeBuilder<SetIKHeadPositionWeight>& type) {
    type.field("ik", &SetIKHeadPositionWeight::ik)
        .field("duration", &SetIKHeadPositionWeight::duration)
        .field("positionWeight", &SetIKHeadPositionWeight::positionWeight);
}

}  // namespace posegame
