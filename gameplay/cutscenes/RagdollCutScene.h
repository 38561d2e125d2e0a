#pragma once
// The guide step of ragdoll levels: when it advances it raises its listeners, waits
// `delayBeforeAdvance` and moves the chain on. Lives in level templates. Main thread.

#include "engine/reflect/Event.h"
#include "engine/routine/Routine.h"
#include "gameplay/cutscenes/GuideCutScene.h"

namespace posegame {

class RagdollCutScene : public GuideCutScene {
public:
    // Not used by any operation; kept for the templates that set them.
    bool advancedByProgressProvider = false;
    bool showContinueButtonWhenProgressAchieved = true;
    bool advanced = false;
    /// Raised when the step starts advancing.
    engine::Event<> advanceListeners;
    /// Seconds between the listeners and the chain moving on.
    float delayBeforeAdvance = 0.5f;

    /// Once only: raises advanceListeners, waits and advances.
    void advanceCutScene() override;

    static void describe(engine::TypeBuilder<RagdollCutScene>& type);

private:
    engine::Routine advanceAfterDelay();
};

}  // namespace posegame
