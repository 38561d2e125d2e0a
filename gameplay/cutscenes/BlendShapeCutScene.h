#pragma once
// The guide step of blend-shape (face) levels. When its progress is reached and a continue-
// button component lies under it, it waits for every blend-shape point to be solved (or for
// the button, shown 2 s later); otherwise it hides the blend-shape points, waits
// `delayBeforeAdvance` and advances. Lives in level templates. Main thread.

#include "engine/reflect/Event.h"
#include "engine/routine/Routine.h"
#include "gameplay/cutscenes/GuideCutScene.h"

namespace posegame {

class BlendShapeCutScene : public GuideCutScene {
public:
    /// Seconds between two tests of the blend-shape points, and before the button shows.
    static constexpr float kAutocompletedCheckInterval = 0.5f;
    static constexpr float kContinueButtonDelay = 2.0f;

    bool disableGuidePointsOnCompletion = true;
    /// Not used by any operation; kept for the templates that set it.
    bool advancedByProgressProvider = false;
    bool advanced = false;
    /// Raised when the step starts advancing.
    engine::Event<> advanceListeners;
    bool showContinueButtonWhenProgressAchieved = true;
    /// Seconds between hiding the points and advancing the chain.
    float delayBeforeAdvance = 0.5f;

    /// Once only: raises advanceListeners, hides the blend-shape points, waits and advances.
    void advanceCutScene() override;
    void advanceCutSceneByProgressProvider() override;

    static void describe(engine::TypeBuilder<BlendShapeCutScene>& type);

private:
    engine::Routine hidePointsAndAdvance();
    engine::Routine advanceWhenAllPointsAutocompleted();
    engine::Routine showContinueButtonAfterDelay();
};

}  // namespace posegame
