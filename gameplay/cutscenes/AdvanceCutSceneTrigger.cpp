/*
 * Passes each trigger entry on to the referenced step; without one, nothing happens.
 */
#include "gameplay/cutscenes/AdvanceCutSceneTrigger.h"

namespace posegame {

void AdvanceCutSceneTrigger::onTriggerEnter(engine::Collider& other) {
    if (CutScene* step = cutScene.get()) {
        step->advanceCutScene();
    }
}

}  // namespace posegame
