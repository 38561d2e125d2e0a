/*
 * Fetches the animator once in awake; every enabling then restarts whatever state layer 0 is in at
 * a random point of that state.
 */
#include "authoring/animation/PlayAnimationFromRandomTime.h"

#include "engine/log/Log.h"
#include "shell/utils/RandomUtils.h"

namespace posegame {

void PlayAnimationFromRandomTime::awake() {
    animator = getComponent<engine::Animator>();
}

void PlayAnimationFromRandomTime::onEnable() {
    engine::Animator* machine = animator.get();
    // Layer 0 is read below, so a machine without layers is turned away too.
    if (!machine || machine->layerCount() == 0) {
        engine::Log::warning("PlayAnimationFromRandomTime on '" + name() +
                             "' has no animator with a state to replay");
        return;
    }
    int state = machine->getCurrentAnimatorStateInfo(0).fullPathHash;
    machine->play(state, 0, RandomUtils::getRange(0.0f, 1.0f));
}

}  // namespace posegame
