/*
 * On enable, finds one effector of the IK body and hands setOrTween a getter and a setter for its
 * rotation weight, together with the goal value and the duration. Without a body it logs a warning
 * and changes nothing.
 */
#include "gameplay/SetIKBoneRotationWeight.h"

#include "gameplay/IkPuppetActionSupport.h"

namespace posegame {

void SetIKBoneRotationWeight::onEnable() {
    engine::IkBody* body = ik.get();
    if (!body) {
        reportMissing(*this, "ik");
        return;
    }
    effector = &body->effector(effectorType);
    // The lambdas capture this Ref by value instead of `this` or a raw pointer, so the setter can
    // test whether the effector is still there before it writes.
    engine::Ref<engine::IkEffector> goal = effector;
    setOrTween(
        world(), ik, [goal] { return goal->rotationWeight(); },
        [goal](float weight) {
            if (engine::IkEffector* target = goal.get()) {
                target->setRotationWeight(weight);
            }
        },
        rotationWeight, duration);
}

void SetIKBoneRotationWeight::describe(engine::TypeBuilder<SetIKBoneRotationWeight>& type) {
    type.field("ik", &SetIKBoneRotationWeight::ik)
        .field("effectorType", &SetIKBoneRotationWeight::effectorType)
        .field("duration", &SetIKBoneRotationWeight::duration)
        .field("rotationWeight", &SetIKBoneRotationWeight::rotationWeight);
}

}  // namespace posegame
