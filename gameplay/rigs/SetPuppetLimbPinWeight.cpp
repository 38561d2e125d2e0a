/*
 * Walks the puppet's muscles once per enable, picks one of two pin weights for each by looking up
 * its rigid body in the list, and passes each change to the shared set-or-tween helper.
 */
#include "gameplay/rigs/SetPuppetLimbPinWeight.h"

#include "gameplay/rigs/IkPuppetActionSupport.h"

#include <algorithm>

namespace posegame {

void SetPuppetLimbPinWeight::onEnable() {
    engine::Puppet* driven = puppet.get();
    if (!driven) {
        reportMissing(*this, "puppet");
        return;
    }
    engine::Ref<engine::Puppet> owner = driven;
    std::vector<engine::PuppetMuscle>& muscles = driven->muscles();
    for (size_t i = 0; i < muscles.size(); ++i) {
        engine::Rigidbody* body = muscles[i].rigidbody.get();
        // A muscle without a rigid body counts as unlisted, and an empty list gives every muscle
        // the other limbs' weight.
        bool listed = body && std::find(limbs.begin(), limbs.end(), body) != limbs.end();
        setOrTween(
            world(), owner, [owner, i] { return owner->muscles()[i].pinWeight; },
            [owner, i](float weight) {
                // A tweened write can come frames later, so the muscle is found again by index;
                // the write is dropped if the puppet is gone or has too few muscles.
                if (engine::Puppet* target = owner.get(); target && i < target->muscles().size()) {
                    target->muscles()[i].pinWeight = weight;
                }
            },
            listed ? pinWeight : allOtherLimbsPinWeight, duration);
    }
}

void SetPuppetLimbPinWeight::describe(engine::TypeBuilder<SetPuppetLimbPinWeight>& type) {
    type.field("puppet", &SetPuppetLimbPinWeight::puppet)
        .field("limbs", &SetPuppetLimbPinWeight::limbs)
        .field("pinWeight", &SetPuppetLimbPinWeight::pinWeight)
        .field("allOtherLimbsPinWeight", &SetPuppetLimbPinWeight::allOtherLimbsPinWeight)
        .field("duration", &SetPuppetLimbPinWeight::duration);
}

}  // namespace posegame
