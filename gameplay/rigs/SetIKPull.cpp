/*
 * Sets the pull of a single limb, chosen by chain type rather than by effector as the reach
 * actions do. The write is immediate.
 */
#include "gameplay/rigs/SetIKPull.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

namespace posegame {

void SetIKPull::onEnable() {
    engine::IkBody* body = ik.get();
    if (!body) {
        reportMissing(*this, "ik");
        return;
    }
    body->chain(chainType).setPull(pull);
}

void SetIKPull::describe(engine::TypeBuilder<SetIKPull>& type) {
    type.field("ik", &SetIKPull::ik)
        .field("chainType", &SetIKPull::chainType)
        .field("pull", &SetIKPull::pull);
}

}  // namespace posegame
