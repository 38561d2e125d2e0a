/*
 * Turns a click into a timed sequence: the skip, the solving of the level's blend-shape points, a
 * wait, then the advance inherited from the base. With `autocomplete` off or outside a level, the
 * routine goes straight to the advance.
 */
#include "gameplay/cutscenes/AdvanceBlendShapeCutSceneContinueButtonBehavior.h"

#include "engine/routine/Waits.h"
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformUtils.h"

#include <vector>

namespace posegame {

namespace {

constexpr int kGuidePointSearchDepth = 10;

}  // namespace

void AdvanceBlendShapeCutSceneContinueButtonBehavior::handleButtonClicked(engine::Button& button) {
    // Bypasses the direct base on purpose of order: its handler would also start an advance one
    // frame later, before the points have finished.
    ContinueButtonBehavior::handleButtonClicked(button);
    startRoutine(autocompleteAndAdvance());
}

engine::Routine AdvanceBlendShapeCutSceneContinueButtonBehavior::autocompleteAndAdvance() {
    Level* level = Level::of(*this);
    if (autocomplete && level) {
        std::vector<BlendShapeGuidePoint*> points;
        TransformUtils::findAll<BlendShapeGuidePoint>(&level->transform(), points,
                                                      kGuidePointSearchDepth, false);
        for (BlendShapeGuidePoint* point : points) {
            hideAllGuidePointSprites();
            point->autocomplete(kAutocompleteDuration);
        }
        // Must be no shorter than the autocompletion: 0.25 s of movement leaves 0.25 s of the 0.5
        // s to show the solved pose.
        co_await engine::seconds(kWaitAfterAutocomplete);
    }
    advanceCurrentCutScene();
}

}  // namespace posegame
