/*
 * Watches a progress value and advances the step once it has fallen below a threshold. A periodic
 * routine and the touch listener both end in checkLevelCompletion(), which only starts a second
 * routine on the level; that one waits, tests the progress again and makes the final decision.
 * levelCompletionTriggered is shared by all these paths and lets only one of them advance the
 * step.
 */
#include "gameplay/cutscenes/GuideCutScene.h"

#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/progress/ProgressManager.h"
#include "shell/input/InputManager.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

namespace posegame {

namespace {

// The progress bar is searched among the scene roots and two levels below them.
constexpr int kProgressBarSearchDepth = 3;

}  // namespace

void GuideCutScene::awake() {
    CutScene::awake();
    for (const engine::Ref<GuidePoint>& point : guidePointsToActivate) {
        // Empty entries in the list are skipped.
        if (GuidePoint* activated = point.get()) {
            activated->sceneObject().setActive(true);
        }
    }
}

void GuideCutScene::start() {
    CutScene::start();
    bindProgressBar(progressProvider.get());
    BlendShapeLevel* owner = level.get();
    if (InputManager* input = owner ? owner->inputManager.get() : nullptr) {
        touchConnection_ = input->touchToggleListeners.connect(
            [this](bool down, engine::Vec2) { handleTouchToggled(down); });
    }
    // Runs on the step itself, unlike the advancing routine, because it never deactivates the step
    // directly; the loop has no exit of its own.
    startRoutine(monitorProgress());
}

void GuideCutScene::onDisable() {
    // The listener captures this, so it must not stay connected once the step is off.
    touchConnection_.disconnect();
    bindProgressBar(nullptr);
}

void GuideCutScene::bindProgressBar(ProgressProvider* provider) {
    engine::SceneObject& object = sceneObject();
    if (!object.world()) {
        return;
    }
    if (ProgressManager* bar = TransformUtils::findInScene<ProgressManager>(
            *object.world(), kProgressBarSearchDepth, false)) {
        bar->setProgressProvider(provider);
    }
}

bool GuideCutScene::canComplete() {
    ConditionProgressProvider* condition = additionalCompletionCondition.get();
    return !condition || condition->evaluateProgressCondition();
}

engine::Routine GuideCutScene::monitorProgress() {
    while (true) {
        co_await engine::seconds(kCheckInterval);
        // Waiting for the end of the frame lets the check see the progress after that frame's
        // updates.
        co_await engine::endOfFrame();
        checkLevelCompletion(true);
    }
}

void GuideCutScene::handleTouchToggled(bool touchDown) {
    if (!touchDown && avoidDelayIfTouchUpAndProgressAchieved) {
        startRoutine(checkAtEndOfFrame());
    }
}

engine::Routine GuideCutScene::checkAtEndOfFrame() {
    co_await engine::endOfFrame();
    checkLevelCompletion(false);
}

bool GuideCutScene::progressBelowThreshold() {
    ProgressProvider* provider = progressProvider.get();
    // A missing provider counts as not reached. With the default 0.2, a progress of 0.19 passes
    // and exactly 0.2 does not.
    return provider && provider->getProgress() < progressToFinish;
}

void GuideCutScene::checkLevelCompletion(bool delayBeforeFinish) {
    if (levelCompletionTriggered || !progressProvider) {
        return;
    }
    if (!progressBelowThreshold() || !canComplete()) {
        return;
    }
    // Nothing is marked as triggered here, so later checks may start further routines while this
    // one waits. With a provider delay of 1 s and a check about every 0.25 s, several can overlap;
    // the first to succeed sets the flag and the others leave.
    if (engine::Behaviour* host = routineHost()) {
        host->startRoutine(doAdvanceCutSceneWithSuccess(delayBeforeFinish));
    } else if (!warnedNoLevel_) {
        // The check repeats several times a second, so the error is logged once per step.
        warnedNoLevel_ = true;
        engine::Log::error(fmt::format(
            "{} '{}' lies under no active BlendShapeLevel: it cannot advance by progress",
            typeName(), name()));
    }
}

engine::Routine GuideCutScene::doAdvanceCutSceneWithSuccess(bool delayBeforeFinish) {
    // The routine runs on the level and can outlive the step, so the reference tells whether this
    // still exists.
    engine::Ref<GuideCutScene> self(this);
    if (delayBeforeFinish && progressProvider) {
        co_await engine::seconds(progressProvider->delayBeforeFinish);
    }
    co_await engine::endOfFrame();
    // self must be tested first: the other two conditions read members of the step.
    if (!self || !isStillActive() || levelCompletionTriggered) {
        co_return;
    }
    // The player may have moved away from the goal during the wait, so the progress is read again.
    // The additional condition is not asked a second time.
    if (progressBelowThreshold() && allowAdvanceByProgressProvider) {
        // Set before advancing, so overlapping routines find it and stop.
        levelCompletionTriggered = true;
        advanceCutSceneByProgressProvider();
    }
}

void GuideCutScene::describe(engine::TypeBuilder<GuideCutScene>& type) {
    type.field("levelCompletionTriggered", &GuideCutScene::levelCompletionTriggered)
        .field("progressProvider", &GuideCutScene::progressProvider)
        .field("progressToFinish", &GuideCutScene::progressToFinish)
        .field("guidePointsToActivate", &GuideCutScene::guidePointsToActivate)
        .field("avoidDelayIfTouchUpAndProgressAchieved",
               &GuideCutScene::avoidDelayIfTouchUpAndProgressAchieved)
        .field("allowAdvanceByProgressProvider", &GuideCutScene::allowAdvanceByProgressProvider)
        .field("additionalCompletionCondition", &GuideCutScene::additionalCompletionCondition);
}

}  // namespace posegame
