/*
 * On enable, moves one effector's position weight to the configured value through setOrTween,
 * which receives the way to read and write it. Without an IK body it only logs a warning.
 */
#include "gameplay/SetIKBoneWeight.h"

#include "gameplay/IkPuppetActionSupport.h"

namespace posegame {

void SetIKBoneWeight::onEnable() {
    engine::IkBody* body = ik.get();
    if (!body) {
        reportMissing(*this, "ik");
        return;
    }
    effector = &body->effector(effectorType);
    // Captured by value in both lambdas, so they do not depend on this action's members; the
    // setter skips its write once the Ref is empty.
    engine::Ref<engine::IkEffector> goal = effector;
    setOrTween(
        world(), ik, [goal] { return goal->positionWeight(); },
        [goal](float weight) {
            if (engine::IkEffector* target = goal.get()) {
                target->setPositionWeight(weight);
            }
        },
        positionWeight, duration);
}

void SetIKBoneWeight::describe(engine::TypeBuilder<SetIKBoneWeight>& type) {
    type.field("ik", &SetIKBoneWeight::ik)
        .field("effectorType", &SetIKBoneWeight::effectorType)
        .field("duration", &SetIKBoneWeight::duration)
        .field("positionWeight", &SetIKBoneWeight::positionWeight);
}

}  // namespace posegame
