#pragma once
// The blend-shape steps' continue or skip button: after the skip of its base, with
// `autocomplete` every active blend-shape point of the level snaps to its solution in 0.25 s
// (the HUD's hints go) and the current step advances 0.5 s later; without it the step
// advances at once. Placed in a level template. Main thread.

#include "engine/routine/Routine.h"
#include "gameplay/cutscenes/AdvanceCutSceneContinueButtonBehavior.h"

namespace posegame {

class AdvanceBlendShapeCutSceneContinueButtonBehavior
    : public AdvanceCutSceneContinueButtonBehavior {
public:
    /// Seconds of the points' autocompletion, and the wait after it.
    static constexpr float kAutocompleteDuration = 0.25f;
    static constexpr float kWaitAfterAutocomplete = 0.5f;

    bool autocomplete = true;

    using ContinueButtonBehavior::handleButtonClicked;
    void handleButtonClicked(engine::Button& button) override;

    static void describe(
        engine::TypeBuilder<AdvanceBlendShapeCutSceneContinueButtonBehavior>& type) {
        type.field("autocomplete", &AdvanceBlendShapeCutSceneContinueButtonBehavior::autocomplete);
    }

private:
    engine::Routine autocompleteAndAdvance();
};

}  // namespace posegame
