#pragma once
// The last step of every level's chain: when it starts it finishes its level with success,
// celebrates (sound, confetti, a success vibration, optionally a happy voice) and after
// `delayBeforeCompletion` reports the level completed (the controller takes over). The routine runs
// on the level. A level that already ended with failure is not completed. Main thread.

#include "engine/routine/Routine.h"
#include "gameplay/cutscenes/CutScene.h"
#include "gameplay/cutscenes/LevelCompletionCelebration.h"

namespace posegame {

class LevelCompletionCutScene : public CutScene {
public:
    /// Seconds after the start (0 still waits one frame).
    float delayBeforeShowingConfetti = 0;
    /// Seconds between the celebration and the level-complete screen.
    float delayBeforeCompletion = 1.5f;
    bool playRandomHappyVoice = false;
    LevelCompletionCelebration::CelebrationType celebrationType =
        LevelCompletionCelebration::CelebrationType::Normal;

    static constexpr float kHappyVoiceDelay = 0.5f;

    void start() override;

    /// For each scene root, its first active celebration (the root or two levels below), in
    /// root order, celebrates with celebrationType.
    void showConfetti();

    static void describe(engine::TypeBuilder<LevelCompletionCutScene>& type);

private:
    engine::Routine completeLevel(engine::Ref<BlendShapeLevel> owner);
    engine::Routine playHappyVoiceAfterDelay();
};

}  // namespace posegame
