#include "gameplay/cutscenes/AdvanceCutScene.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace posegame {

void AdvanceCutScene::start() {
    if (delay != 0) {
        // A delayed call rather than a routine: the step advanced may be this object's own
        // ancestor, and deactivating it must not end the code that does it.
        invoke(&AdvanceCutScene::advanceIfStillActive, delay);
    } else {
        advanceCutScene();
    }
}

void AdvanceCutScene::advanceIfStillActive() {
    if (sceneObject().activeInHierarchy()) {
        advanceCutScene();
    }
}

void AdvanceCutScene::advanceCutScene() {
    if (CutScene* step = cutScene.get()) {
        step->advanceCutScene();
    } else {
        engine::Log::error(fmt::format("AdvanceCutScene '{}' has no cut scene to advance", name()));
    }
}

void AdvanceCutScene::describe(engine::TypeBuilder<AdvanceCutScene>& type) {
    type.field("cutScene", &AdvanceCutScene::cutScene).field("delay", &AdvanceCutScene::delay);
    type.method("advanceCutScene", &AdvanceCutScene::advanceCutScene);
}

}  // namespace posegame
