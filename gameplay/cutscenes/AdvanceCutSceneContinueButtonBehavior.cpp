/*
 * Splits a click in two: the base's skip happens at once, the advance in a routine on the next
 * frame. Subclasses reuse the advance with their own timing.
 */
#include "gameplay/cutscenes/AdvanceCutSceneContinueButtonBehavior.h"

#include "engine/routine/Waits.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/cutscenes/CutScene.h"

namespace posegame {

void AdvanceCutSceneContinueButtonBehavior::handleButtonClicked(engine::Button& button) {
    ContinueButtonBehavior::handleButtonClicked(button);
    startRoutine(advanceAfterOneFrame());
}

engine::Routine AdvanceCutSceneContinueButtonBehavior::advanceAfterOneFrame() {
    co_await engine::nextFrame();
    advanceCurrentCutScene();
}

void AdvanceCutSceneContinueButtonBehavior::advanceCurrentCutScene() {
    // The cast gives null outside a level and also in a level of another class; the click then
    // only skips.
    auto* level = dynamic_cast<BlendShapeLevel*>(Level::of(*this));
    if (CutScene* current = level ? level->currentCutScene.get() : nullptr) {
        current->advanceCutSceneByContinueButton();
    }
}

}  // namespace posegame
