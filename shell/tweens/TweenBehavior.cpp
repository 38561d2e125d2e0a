/*
 * Starts the derived class's tween on enable when asked to, and gives the family its tween
 * manager.
 */
#include "shell/tweens/TweenBehavior.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace posegame {

void TweenBehavior::onEnable() {
    if (runOnEnable) {
        getTween();
    }
}

engine::TweenManager& TweenBehavior::tweens() const {
    return world().service<engine::TweenManager>();
}

}  // namespace posegame
