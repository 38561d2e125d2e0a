/*
 * Writes one reach value to both arm chains, which it finds through their hand effectors. There is
 * no tween; SetIKEffectorReach is the counterpart that changes reach over time.
 */
#include "gameplay/rigs/SetIKArmReach.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetIKArmReach::onEnable() {
    engine::IkBody* body = ik.get();
    if (!body) {
        reportMissing(*this, "ik");
        return;
    }
    body->chainOf(engine::EffectorType::LeftHand)->setReach(reach);
    body->chainOf(engine::EffectorType::RightHand)->setReach(reach);
}

void SetIKArmReach::describe(engine::TypeBuilder<SetIKArmReach>& type) {
    type.field("ik", &SetIKArmReach::ik).field("reach", &SetIKArmReach::reach);
}

}  // namespace posegame
