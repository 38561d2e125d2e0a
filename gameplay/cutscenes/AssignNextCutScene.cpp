/*
 * Rewrites one link of the step chain after a wait. Both references are read when the wait ends,
 * so changes made to them during the delay take effect.
 */
#include "gameplay/cutscenes/AssignNextCutScene.h"

#include "engine/routine/Waits.h"
#include "shell/flags/FeatureFlags.h"

namespace posegame {

void AssignNextCutScene::onEnable() {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    // A missing FeatureFlags instance counts as the flag being off; only a component that does not
    // require the flag goes on without it.
    if (!requireDynamicCutSceneSkipFeature || (flags && flags->dynamicCutSceneSkip)) {
        startRoutine(assignAfterDelay());
    }
}

engine::Routine AssignNextCutScene::assignAfterDelay() {
    co_await engine::seconds(delay);
    if (CutScene* step = previous.get()) {
        step->next = next;
    }
}

void AssignNextCutScene::describe(engine::TypeBuilder<AssignNextCutScene>& type) {
    type.field("previous", &AssignNextCutScene::previous)
        .field("next", &AssignNextCutScene::next)
        .field("requireDynamicCutSceneSkipFeature",
               &AssignNextCutScene::requireDynamicCutSceneSkipFeature)
        .field("delay", &AssignNextCutScene::delay);
}

}  // namespace posegame
