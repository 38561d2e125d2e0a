/*
 * Runs the end of a level as one timed routine: finish the level, wait, celebrate, wait, report
 * the outcome. start() only checks for an active level and hands the routine to it, so the
 * sequence does not depend on this step staying active. With the default delays the confetti come
 * after one frame and the report 1.5 s later.
 */
#include "gameplay/cutscenes/LevelCompletionCutScene.h"

#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "shell/feedback/AudioManager.h"
#include "shell/feedback/VibrationManager.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <vector>

namespace posegame {

namespace {

// A celebration is the root itself or lies up to two levels below it.
constexpr int kCelebrationSearchDepth = 3;

}  // namespace

void LevelCompletionCutScene::start() {
    CutScene::start();
    BlendShapeLevel* owner = level.get();
    if (!owner || !owner->sceneObject().activeInHierarchy()) {
        engine::Log::error(fmt::format(
            "LevelCompletionCutScene '{}' lies under no active BlendShapeLevel: nothing completes",
            name()));
        return;
    }
    owner->startRoutine(completeLevel(owner));
}

engine::Routine LevelCompletionCutScene::completeLevel(engine::Ref<BlendShapeLevel> owner) {
    engine::Ref<LevelCompletionCutScene> self(this);
    // Both conditions are needed: a refused finish stops the routine only if the level ended with
    // failure; otherwise the celebration and the report still follow.
    if (!owner->finishLevelWithSuccess() && owner->endedWithFailure()) {
        engine::Log::warning(fmt::format(
            "LevelCompletionCutScene '{}': the level already ended with failure; it is not "
            "completed",
            name()));
        co_return;
    }
    co_await engine::seconds(delayBeforeShowingConfetti);
    // Needed because the lines below read this step's fields. Only its existence is tested, so a
    // deactivated step still celebrates.
    if (!self) {
        co_return;
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->playLevelComplete();
    }
    showConfetti();
    VibrationManager::vibrateSuccess();
    if (playRandomHappyVoice) {
        // Started separately so that the voice does not lengthen the wait below: by default it
        // comes 0.5 s after the confetti, 1 s before the report.
        owner->startRoutine(playHappyVoiceAfterDelay());
    }
    co_await engine::seconds(delayBeforeCompletion);
    // The step is not tested again, as only owner, which the routine holds itself, is used from
    // here on.
    if (BlendShapeLevel* completed = owner.get()) {
        completed->reportOutcome({LevelOutcome::Kind::Completed, ""});
    }
}

// Uses no field of the step, only a static constant and the audio manager.
engine::Routine LevelCompletionCutScene::playHappyVoiceAfterDelay() {
    co_await engine::seconds(kHappyVoiceDelay);
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->playHappyVoice();
    }
}

void LevelCompletionCutScene::showConfetti() {
    std::vector<LevelCompletionCelebration*> celebrations;
    // Collected before any celebrates, so the copies added to the scene cannot disturb the search.
    TransformUtils::findAllInScene<LevelCompletionCelebration>(world(), celebrations,
                                                               kCelebrationSearchDepth);
    for (LevelCompletionCelebration* celebration : celebrations) {
        celebration->celebrate(celebrationType);
    }
}

void LevelCompletionCutScene::describe(engine::TypeBuilder<LevelCompletionCutScene>& type) {
    type.field("delayBeforeShowingConfetti", &LevelCompletionCutScene::delayBeforeShowingConfetti)
        .field("delayBeforeCompletion", &LevelCompletionCutScene::delayBeforeCompletion)
        .field("playRandomHappyVoice", &LevelCompletionCutScene::playRandomHappyVoice)
        .field("celebrationType", &LevelCompletionCutScene::celebrationType);
}

}  // namespace posegame
