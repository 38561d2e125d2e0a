/*
 * Switches from IK to the hanging ragdoll within one call on enable, with no fade or wait between
 * the steps. Each reference is checked by itself, so a missing one is reported and the other steps
 * still happen.
 */
#include "gameplay/rigs/TransitionFromIKToHangingRagdoll.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void TransitionFromIKToHangingRagdoll::onEnable() {
    if (engine::IkBody* body = ik.get()) {
        body->setEnabled(false);
    } else {
        reportMissing(*this, "ik");
    }
    if (engine::Transform* joint = configuredJoint.get()) {
        joint->sceneObject().setActive(true);
    } else {
        reportMissing(*this, "configuredJoint");
    }
    if (engine::Puppet* puppet = puppetMaster.get()) {
        // Plain writes to the puppet's overall weights; the weights of single muscles are not
        // touched here.
        puppet->mappingWeight = 1;
        puppet->pinWeight = 0;
        puppet->muscleWeight = 1;
    } else {
        reportMissing(*this, "puppetMaster");
    }
}

void TransitionFromIKToHangingRagdoll::describe(
    engine::TypeBuilder<TransitionFromIKToHangingRagdoll>& type) {
    type.field("ik", &TransitionFromIKToHangingRagdoll::ik)
        .field("configuredJoint", &TransitionFromIKToHangingRagdoll::configuredJoint)
        .field("puppetMaster", &TransitionFromIKToHangingRagdoll::puppetMaster);
}

}  // namespace posegame
