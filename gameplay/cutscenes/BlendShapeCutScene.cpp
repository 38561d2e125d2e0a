/*
 * Adds waiting and tidying up around the advance of the guide step. Reached progress either goes
 * to the base at once or starts two routines side by side: one polls the points, the other shows
 * the button. An advance through advanceCutScene passes its `advanced` guard, raises the
 * listeners, hides the points and calls the base after a delay. The routines run on a host other
 * than the step, so each checks after its wait that the step still exists and is active.
 */
#include "gameplay/cutscenes/BlendShapeCutScene.h"

#include "engine/routine/Waits.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/cutscenes/ShowContinueButtonWithDelay.h"
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>
#include <vector>

namespace posegame {

namespace {

constexpr int kLevelSearchDepth = 15;
constexpr int kButtonSearchDepth = 5;

std::vector<BlendShapeGuidePoint*> blendShapePointsUnder(const BlendShapeLevel* level) {
    std::vector<BlendShapeGuidePoint*> found;
    if (level) {
        TransformUtils::findAll<BlendShapeGuidePoint>(&level->transform(), found, kLevelSearchDepth,
                                                      false);
    }
    return found;
}

}  // namespace

void BlendShapeCutScene::advanceCutSceneByProgressProvider() {
    bool hasButton =
        TransformUtils::find<ShowContinueButtonWithDelay>(&transform(), kButtonSearchDepth, false);
    engine::Behaviour* host = routineHost();
    // Waiting makes sense only if a button can be shown and a host can run the routines; otherwise
    // the base handles the progress directly.
    if (!hasButton || !showContinueButtonWhenProgressAchieved || !host) {
        GuideCutScene::advanceCutSceneByProgressProvider();
        return;
    }
    host->startRoutine(advanceWhenAllPointsAutocompleted());
    host->startRoutine(showContinueButtonAfterDelay());
}

// Watches the points found when the routine begins; later ones are not added. With the default
// delay, points solved 1.2 s in are noticed at the 1.5 s check, and the chain moves on at about 2
// s. With no points at all, the first check succeeds.
engine::Routine BlendShapeCutScene::advanceWhenAllPointsAutocompleted() {
    engine::Ref<BlendShapeCutScene> self(this);
    std::vector<engine::Ref<BlendShapeGuidePoint>> points;
    for (BlendShapeGuidePoint* point : blendShapePointsUnder(level.get())) {
        points.emplace_back(point);
    }
    while (true) {
        co_await engine::seconds(kAutocompletedCheckInterval);
        // `self` is tested first, because isStillActive may only be called on a step that still
        // exists.
        if (!self || !isStillActive()) {
            co_return;
        }
        bool allSolved = std::all_of(points.begin(), points.end(), [](const auto& point) {
            // An empty reference counts as unsolved, so it holds back this automatic advance.
            return point && point->autocompleted;
        });
        if (allSolved) {
            advanceCutScene();
            co_return;
        }
    }
}

engine::Routine BlendShapeCutScene::showContinueButtonAfterDelay() {
    engine::Ref<BlendShapeCutScene> self(this);
    co_await engine::seconds(kContinueButtonDelay);
    if (!self || !isStillActive()) {
        co_return;
    }
    // Searched again rather than kept from before the wait, as the button may have gone in those 2
    // s.
    if (ShowContinueButtonWithDelay* button = TransformUtils::find<ShowContinueButtonWithDelay>(
            &transform(), kButtonSearchDepth, false)) {
        button->showButton(ContinueButtonType::Continue);
    }
}

void BlendShapeCutScene::advanceCutScene() {
    if (advanced) {
        return;
    }
    // Set before the listeners run, so a listener that calls advanceCutScene again returns at the
    // guard instead of recursing.
    advanced = true;
    advanceListeners.invoke();
    if (engine::Behaviour* host = routineHost()) {
        host->startRoutine(hidePointsAndAdvance());
    } else {
        // Outside a level there are no points to hide and nothing to wait for.
        GuideCutScene::advanceCutScene();
    }
}

engine::Routine BlendShapeCutScene::hidePointsAndAdvance() {
    engine::Ref<BlendShapeCutScene> self(this);
    if (disableGuidePointsOnCompletion) {
        for (BlendShapeGuidePoint* point : blendShapePointsUnder(level.get())) {
            point->sceneObject().setActive(false);
        }
    }
    co_await engine::seconds(delayBeforeAdvance);
    if (self && isStillActive()) {
        // Calls the base version by name: the override would stop at the `advanced` guard and the
        // chain would never move.
        GuideCutScene::advanceCutScene();
    }
}

void BlendShapeCutScene::describe(engine::TypeBuilder<BlendShapeCutScene>& type) {
    type.field("disableGuidePointsOnCompletion",
               &BlendShapeCutScene::disableGuidePointsOnCompletion)
        .field("advancedByProgressProvider", &BlendShapeCutScene::advancedByProgressProvider)
        .field("advanced", &BlendShapeCutScene::advanced)
        .field("advanceListeners", &BlendShapeCutScene::advanceListeners)
        .field("showContinueButtonWhenProgressAchieved",
               &BlendShapeCutScene::showContinueButtonWhenProgressAchieved)
        .field("delayBeforeAdvance", &BlendShapeCutScene::delayBeforeAdvance);
}

}  // namespace posegame
