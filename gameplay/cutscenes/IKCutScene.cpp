/*
 * Puts a finishing phase between the request to advance and the actual move along the chain.
 * advanceCutScene() accepts one request, tells the listeners and starts a routine on the level;
 * the routine solves the guide points, waits for the tweens, switches bodies and puppets off,
 * hides the points and then calls the base version. Everything it touches is looked up under the
 * level at that moment, not stored.
 */
#include "gameplay/cutscenes/IKCutScene.h"

#include "engine/ik/IkBody.h"
#include "engine/puppet/Puppet.h"
#include "engine/routine/Waits.h"
#include "gameplay/cutscenes/BlendShapeLevel.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "gameplay/guidepoints/IKMultiGuidePoint.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

constexpr int kLevelSearchDepth = 15;

/// Every active T under `level` (depth 15), in search order; none without a level.
template <class T>
std::vector<T*> findUnderLevel(const BlendShapeLevel* level) {
    std::vector<T*> found;
    if (level) {
        TransformUtils::findAll<T>(&level->transform(), found, kLevelSearchDepth, false);
    }
    return found;
}

}  // namespace

void IKCutScene::advanceCutScene() {
    if (advanced || disableAdvancement) {
        return;
    }
    // Set before the listeners run, so a listener that asks to advance again is turned away
    // instead of recursing.
    advanced = true;
    advanceListeners.invoke();
    if (engine::Behaviour* host = routineHost()) {
        host->startRoutine(completeAndAdvance());
    } else {
        // Outside a level there is nothing to solve or switch off.
        GuideCutScene::advanceCutScene();
    }
}

void IKCutScene::advanceCutSceneByContinueButton() {
    // Set before the request because completeAndAdvance() chooses its duration by it: 1.5 s
    // instead of 0.5 s.
    advancedByContinueButton = true;
    GuideCutScene::advanceCutSceneByContinueButton();
}

engine::Routine IKCutScene::completeAndAdvance() {
    engine::Ref<IKCutScene> self(this);
    if (autosolveOnCompletion) {
        float duration =
            advancedByContinueButton ? kContinueButtonAutosolveDuration : kAutosolveDuration;
        // The wait is skipped when no guide point started solving, so the step then finishes
        // without a pause.
        if (autocompleteGuidePoints(duration)) {
            co_await engine::seconds(duration);
            // The step may have been destroyed or deactivated during the tweens; the chain must
            // not be advanced from it then.
            if (!self || !isStillActive()) {
                co_return;
            }
        }
    }
    // Bodies are handled before the guide points are hidden: the search takes active objects only,
    // so a body lying below a hidden point could be missed.
    if (disableIKOnCompletion) {
        disableBodies();
    }
    if (disableGuidePointsOnCompletion) {
        hideGuidePoints();
    }
    // Names the base explicitly: this class's own version would return at once, since advanced is
    // already true.
    GuideCutScene::advanceCutScene();
}

bool IKCutScene::autocompleteGuidePoints(float duration) {
    bool solving = false;
    for (IKGuidePoint* point : findUnderLevel<IKGuidePoint>(level.get())) {
        // The call stands left of the || on purpose. With the operands swapped, the first point
        // that starts solving would short-circuit the rest, and they would never be autocompleted.
        solving = point->autocomplete(duration) || solving;
    }
    for (IKMultiGuidePoint* point : findUnderLevel<IKMultiGuidePoint>(level.get())) {
        solving = point->autocomplete(duration) || solving;
    }
    return solving;
}

// Disables the components only; their scene objects stay active.
void IKCutScene::disableBodies() {
    for (engine::IkBody* body : findUnderLevel<engine::IkBody>(level.get())) {
        body->setEnabled(false);
    }
    for (engine::Puppet* puppet : findUnderLevel<engine::Puppet>(level.get())) {
        puppet->setEnabled(false);
    }
}

void IKCutScene::hideGuidePoints() {
    for (IKGuidePoint* point : findUnderLevel<IKGuidePoint>(level.get())) {
        point->sceneObject().setActive(false);
    }
    for (IKMultiGuidePoint* point : findUnderLevel<IKMultiGuidePoint>(level.get())) {
        point->sceneObject().setActive(false);
    }
}

void IKCutScene::describe(engine::TypeBuilder<IKCutScene>& type) {
    type.field("disableIKOnCompletion", &IKCutScene::disableIKOnCompletion)
        .field("disableGuidePointsOnCompletion", &IKCutScene::disableGuidePointsOnCompletion)
        .field("autosolveOnCompletion", &IKCutScene::autosolveOnCompletion)
        .field("optionalProgressProvidersToAutocompleteOnCompletion",
               &IKCutScene::optionalProgressProvidersToAutocompleteOnCompletion)
        .field("advanced", &IKCutScene::advanced)
        .field("advancedByContinueButton", &IKCutScene::advancedByContinueButton)
        .field("advanceListeners", &IKCutScene::advanceListeners)
        .field("disableAdvancement", &IKCutScene::disableAdvancement);
    type.method("setDisableAdvancement", &IKCutScene::setDisableAdvancement);
}

}  // namespace posegame
