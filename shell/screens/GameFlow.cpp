/*
 * Builds a callback that keeps Refs to the owner and the template and looks up the flow only when
 * it runs; if owner, flow or template is gone by then, it does nothing.
 */
#include "shell/screens/GameFlow.h"

#include "engine/core/Ref.h"
#include "shell/level/Level.h"

namespace posegame {

std::function<void()> GameFlow::replayOnRestart(engine::Component& owner, Level& levelTemplate) {
    engine::Ref<engine::Component> self(&owner);
    engine::Ref<Level> prefab(&levelTemplate);
    return [self, prefab] {
        GameFlow* flow = self ? of(self->world()) : nullptr;
        if (flow && prefab) {
            flow->transitionToNextLevel(true, true, prefab.get());
        }
    };
}

}  // namespace posegame
