/*
 * Keeps the level's guide points, current step and touches in agreement while its steps change.
 * Creation collects the points and holds the IK weights; each enabled step then becomes the
 * current one, refreshes the HUD and causes a new collection. Touch downs arrive through a
 * connection made in awake and cut in onDestroy, and are settled against the latest collection
 * after a physics step. Finishing, or starting to finish, hides the HUD's continue button.
 */
#include "gameplay/cutscenes/BlendShapeLevel.h"

#include "engine/ik/IkBody.h"
#include "engine/routine/Waits.h"
#include "gameplay/camera/CameraMultiTarget.h"
#include "gameplay/cutscenes/CutScene.h"
#include "gameplay/hud/BlendShapeGameplayUI.h"
#include "shell/feedback/AudioManager.h"
#include "shell/input/InputManager.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

constexpr int kCreationSearchDepth = 10;
constexpr int kStepSearchDepth = 15;
constexpr int kIkBodySearchDepth = 8;
// The HUD is searched among the scene roots and their children, or two levels below them.
constexpr int kHudSearchDepth = 2;
constexpr int kHudButtonSearchDepth = 3;

}  // namespace

void BlendShapeLevel::awake() {
    Level::awake();
    if (InputManager* input = inputManager.get()) {
        touchConnection_ = input->touchToggleListeners.connect(
            [this](bool down, engine::Vec2) { handleTouchDown(down); });
    }
    collectGuidePoints(kCreationSearchDepth);
    holdIkWeights();
}

void BlendShapeLevel::holdIkWeights() {
    std::vector<engine::IkBody*> bodies;
    TransformUtils::findAll<engine::IkBody>(&transform(), bodies, kIkBodySearchDepth, false);
    for (engine::IkBody* body : bodies) {
        // Read before it is zeroed below; in the other order the routine would restore 0. A body
        // at 0.8 goes to 0 and back to 0.8 two frames later.
        float weight = body->positionWeight;
        startRoutine(restoreIkWeightAfterTwoFrames(body, weight));
        body->positionWeight = 0;
    }
}

engine::Routine BlendShapeLevel::restoreIkWeightAfterTwoFrames(engine::Ref<engine::IkBody> body,
                                                               float weight) {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    // The body may have been destroyed during the two frames, hence the Ref parameter and this
    // test.
    if (engine::IkBody* held = body.get()) {
        held->positionWeight = weight;
    }
}

void BlendShapeLevel::start() {
    // A second try for points that could not be found in awake; a list that has entries is kept as
    // it is.
    if (guidePoints.empty()) {
        collectGuidePoints(kCreationSearchDepth);
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->placementCounter = 0;
    }
}

void BlendShapeLevel::onDisable() {
    if (CameraMultiTarget* camera = CameraMultiTarget::onMainCamera(world())) {
        camera->ClearTargets();
    }
}

void BlendShapeLevel::onDestroy() {
    // The connected lambda captures `this`, so it must not be called once the level is gone.
    touchConnection_.disconnect();
}

void BlendShapeLevel::collectGuidePoints(int depth) {
    std::vector<GuidePoint*> found;
    TransformUtils::findAll<GuidePoint>(&transform(), found, depth, false);
    // Replaces the whole list, so repeated collections neither pile up duplicates nor keep points
    // of an earlier step.
    guidePoints.assign(found.begin(), found.end());
}

bool BlendShapeLevel::finishLevelWithFailure() {
    // The first ending counts: a level already finished stays as it is, and `failed_` is not set.
    if (finished) {
        return false;
    }
    // Set before the base call, so code that the call runs already sees endedWithFailure as true.
    failed_ = true;
    return Level::finishLevelWithFailure();
}

void BlendShapeLevel::handleFinished() {
    Level::handleFinished();
    hideHudContinueButton();
}

void BlendShapeLevel::hideHudContinueButton() {
    if (BlendShapeGameplayUI* hud = TransformUtils::findInScene<BlendShapeGameplayUI>(
            world(), kHudButtonSearchDepth, false)) {
        hud->hideContinueButton();
    }
}

void BlendShapeLevel::handleCutSceneEnabled(CutScene& cutScene) {
    // Assigned before the update, so the HUD, which is handed this level, can already find the new
    // step. It stays set when the step is disabled, as handleCutSceneDisabled does nothing.
    currentCutScene = &cutScene;
    updateGuidePoints();
}

void BlendShapeLevel::updateGuidePoints() {
    if (BlendShapeGameplayUI* hud =
            TransformUtils::findInScene<BlendShapeGameplayUI>(world(), kHudSearchDepth, false)) {
        // Runs while `guidePoints` still holds the previous collection; the new one follows below.
        hud->updateGuidePoints(*this);
    }
    collectGuidePoints(kStepSearchDepth);
}

void BlendShapeLevel::setTransitioningToFinish(bool transitioning) {
    transitioningToFinish = transitioning;
    // Passing false only clears the flag: a button hidden earlier is not shown again.
    if (transitioning && !finished) {
        hideHudContinueButton();
    }
}

void BlendShapeLevel::handleTouchDown(bool touchDown) {
    if (touchDown && cancelOverlappingGuide) {
        startRoutine(cancelOverlappingTouchesAfterPhysicsStep());
    }
}

// Finds the nearest touched point in one pass, cancelling each loser on the way. Distances 5, 3,
// 4: the 5 leads first, is cancelled when 3 takes over, and 4 is cancelled on sight. On a tie the
// earlier entry keeps the touch.
engine::Routine BlendShapeLevel::cancelOverlappingTouchesAfterPhysicsStep() {
    // Touch states are read only after this wait, so those set up to then are compared together.
    co_await engine::fixedStep();
    GuidePoint* best = nullptr;
    float bestDistance = 0;
    for (const engine::Ref<GuidePoint>& entry : guidePoints) {
        GuidePoint* point = entry.get();
        if (!point || !point->isTouchDown) {
            continue;
        }
        float distance = point->getTouchDistanceToControlPoint();
        if (!best || bestDistance > distance) {
            if (best) {
                best->cancelTouch();
            }
            best = point;
            bestDistance = distance;
        } else {
            point->cancelTouch();
        }
    }
}

void BlendShapeLevel::describe(engine::TypeBuilder<BlendShapeLevel>& type) {
    type.field("guidePoints", &BlendShapeLevel::guidePoints)
        .field("title", &BlendShapeLevel::title)
        .field("cancelOverlappingGuide", &BlendShapeLevel::cancelOverlappingGuide)
        .field("currentCutScene", &BlendShapeLevel::currentCutScene)
        .field("transitioningToFinish", &BlendShapeLevel::transitioningToFinish);
    type.method("setTransitioningToFinish", &BlendShapeLevel::setTransitioningToFinish)
        .method("setCancelOverlappingTouches", &BlendShapeLevel::setCancelOverlappingTouches);
}

}  // namespace posegame
