/*
 * Delays the move along the chain after a request to advance. The first request notifies the
 * listeners and starts a routine on the level, which waits and then calls the base version.
 */
#include "gameplay/cutscenes/RagdollCutScene.h"

#include "engine/routine/Waits.h"

namespace posegame {

void RagdollCutScene::advanceCutScene() {
    if (advanced) {
        return;
    }
    // Set before the listeners run, so a repeated request from one of them is ignored.
    advanced = true;
    advanceListeners.invoke();
    if (engine::Behaviour* host = routineHost()) {
        host->startRoutine(advanceAfterDelay());
    } else {
        // Outside a level nothing waits for the ragdolls.
        GuideCutScene::advanceCutScene();
    }
}

engine::Routine RagdollCutScene::advanceAfterDelay() {
    engine::Ref<RagdollCutScene> self(this);
    co_await engine::seconds(delayBeforeAdvance);
    // A step destroyed or deactivated during the wait leaves the chain alone.
    if (self && isStillActive()) {
        GuideCutScene::advanceCutScene();
    }
}

void RagdollCutScene::describe(engine::TypeBuilder<RagdollCutScene>& type) {
    type.field("advancedByProgressProvider", &RagdollCutScene::advancedByProgressProvider)
        .field("showContinueButtonWhenProgressAchieved",
               &RagdollCutScene::showContinueButtonWhenProgressAchieved)
        .field("advanced", &RagdollCutScene::advanced)
        .field("advanceListeners", &RagdollCutScene::advanceListeners)
        .field("delayBeforeAdvance", &RagdollCutScene::delayBeforeAdvance);
}

}  // namespace posegame
