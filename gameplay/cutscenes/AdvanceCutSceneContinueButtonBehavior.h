#pragma once
// A continue or skip button that, after the skip of its base, advances the level's current step
// one frame later as by continue button. Placed in a level template. Main thread.

#include "engine/routine/Routine.h"
#include "gameplay/cutscenes/ContinueButtonBehavior.h"

namespace posegame {

class AdvanceCutSceneContinueButtonBehavior : public ContinueButtonBehavior {
public:
    using ContinueButtonBehavior::handleButtonClicked;
    void handleButtonClicked(engine::Button& button) override;

    static void describe(engine::TypeBuilder<AdvanceCutSceneContinueButtonBehavior>& type) {}

protected:
    /// The enclosing level's current step advances by continue button, when there is one.
    void advanceCurrentCutScene();

private:
    engine::Routine advanceAfterOneFrame();
};

}  // namespace posegame
