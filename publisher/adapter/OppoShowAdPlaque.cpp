/*
 * Turns the enabling of a scene object into an interstitial request through ZORAManager, and does
 * nothing without an adapter or on another channel.
 */
#include "publisher/adapter/OppoShowAdPlaque.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "publisher/adapter/ZORAManager.h"

namespace posegame {

void OppoShowAdPlaque::onEnable() {
    ZORAManager* adapter = ZORAManager::instance.get();
    if (!adapter || !adapter->GetOppoChannel()) {
        return;
    }
    int level = name() == "ClaimButton" ? 0 : adapter->levelIndex;
    // The true marks the oppo flavour; with false, OnShowAdPlaque would open nothing on this
    // channel.
    adapter->OnShowAdPlaque(msg, level, true, nullptr);
}

void OppoShowAdPlaque::describe(engine::TypeBuilder<OppoShowAdPlaque>& type) {
    type.field("msg", &OppoShowAdPlaque::msg);
}

}  // namespace posegame
