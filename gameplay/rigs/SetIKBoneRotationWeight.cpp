/*
 * Drives an effector's rotation weight by handing the matching getter and setter to
 * driveEffectorWeight, which also handles an empty `ik`. The `effector` field is left out of
 * describe() because enabling fills it in.
 */
#include "gameplay/rigs/SetIKBoneRotationWeight.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetIKBoneRotationWeight::onEnable() {
    driveEffectorWeight(*this, ik, effectorType, effector, &engine::IkEffector::rotationWeight,
                        &engine::IkEffector::setRotationWeight, rotationWeight, duration);
}

void SetIKBoneRotationWeight::describe(engine::TypeBuilder<SetIKBoneRotationWeight>& type) {
    type.field("ik", &SetIKBoneRotationWeight::ik)
        .field("effectorType", &SetIKBoneRotationWeight::effectorType)
        .field("duration", &SetIKBoneRotationWeight::duration)
        .field("rotationWeight", &SetIKBoneRotationWeight::rotationWeight);
}

}  // namespace posegame
