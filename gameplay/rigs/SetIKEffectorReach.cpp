/*
 * Starts one reach tween per listed effector, all in the same call, so the limbs move together
 * rather than one after another. An empty list does nothing, and an effector listed twice gets two
 * tweens on the same limb.
 */
#include "gameplay/rigs/SetIKEffectorReach.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/rigs/IkPuppetActionSupport.h"

#include <fmt/format.h>

namespace posegame {

void SetIKEffectorReach::onEnable() {
    engine::IkBody* body = ik.get();
    if (!body) {
        reportMissing(*this, "ik");
        return;
    }
    auto& tweens = world().service<engine::TweenManager>();
    for (engine::EffectorType type : effectors) {
        engine::IkChain* found = body->chainOf(type);
        // An effector such as Body has no chain; skipping just that entry lets the rest of the
        // list still take effect.
        if (!found) {
            engine::Log::warning(fmt::format(
                "SetIKEffectorReach on \"{}\": effector {} has no limb; its entry is skipped",
                name(), static_cast<int>(type)));
            continue;
        }
        // Declared inside the loop so that each pair of lambdas captures its own limb.
        engine::Ref<engine::IkChain> limb = found;
        tweens
            .to([limb] { return limb->reach(); },
                [limb](float value) {
                    if (engine::IkChain* chain = limb.get()) {
                        chain->setReach(value);
                    }
                },
                reach, duration)
            .setTarget(ik);
    }
}

void SetIKEffectorReach::describe(engine::TypeBuilder<SetIKEffectorReach>& type) {
    type.field("ik", &SetIKEffectorReach::ik)
        .field("reach", &SetIKEffectorReach::reach)
        .field("duration", &SetIKEffectorReach::duration)
        .field("effectors", &SetIKEffectorReach::effectors);
}

}  // namespace posegame
