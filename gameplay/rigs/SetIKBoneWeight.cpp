/*
 * Position-weight twin of SetIKBoneRotationWeight: the same shared helper does the lookup, the
 * warning and the immediate or tweened write, and only the accessor pair and the target value
 * differ.
 */
#include "gameplay/rigs/SetIKBoneWeight.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetIKBoneWeight::onEnable() {
    driveEffectorWeight(*this, ik, effectorType, effector, &engine::IkEffector::positionWeight,
                        &engine::IkEffector::setPositionWeight, positionWeight, duration);
}

void SetIKBoneWeight::describe(engine::TypeBuilder<SetIKBoneWeight>& type) {
    type.field("ik", &SetIKBoneWeight::ik)
        .field("effectorType", &SetIKBoneWeight::effectorType)
        .field("duration", &SetIKBoneWeight::duration)
        .field("positionWeight", &SetIKBoneWeight::positionWeight);
}

}  // namespace posegame
