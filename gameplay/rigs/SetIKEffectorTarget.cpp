/*
 * Points one IK effector at a transform when enabled. The change is immediate and touches no
 * weight, so how strongly the effector follows is left to actions such as SetIKBoneWeight.
 */
#include "gameplay/rigs/SetIKEffectorTarget.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetIKEffectorTarget::onEnable() {
    engine::IkBody* body = ik.get();
    if (!body) {
        reportMissing(*this, "ik");
        return;
    }
    engine::IkEffector& goal = body->effector(effectorType);
    effector = &goal;
    goal.setTarget(target);
}

void SetIKEffectorTarget::describe(engine::TypeBuilder<SetIKEffectorTarget>& type) {
    type.field("ik", &SetIKEffectorTarget::ik)
        .field("effectorType", &SetIKEffectorTarget::effectorType)
        .field("target", &SetIKEffectorTarget::target);
}

}  // namespace posegame
