/*
 * Adds up the offsets of several one-axis lines as a single vector in the point's space, and uses
 * that sum both to measure progress and as the place the handle moves to when the point is solved.
 * Start collects the lines, measures target and start distance at the end of the frame, and some
 * frames later looks for a level step whose provider may replace the distance. A touch goes
 * through the base class first, is dropped when it lands too far from the handle, and then decides
 * whether the shapes show, if they are shown only while dragging.
 */
#include "gameplay/guidepoints/BlendShapeGuidePoint.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/cutscenes/BlendShapeCutScene.h"
#include "gameplay/guidepoints/BlendShapeGuideLine.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "gameplay/progress/BlendShapeAccumulatedMovementProgressProvider.h"
#include "gameplay/progress/BlendShapeProgressProvider.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/level/Level.h"
#include "shell/utils/TransformUtils.h"

#include <algorithm>

namespace posegame {

namespace {

// Lines nested deeper than this below the point are left out of guideLines.
constexpr int kLineSearchDepth = 5;
constexpr int kCutSceneSearchDepth = 5;
constexpr float kScaleTweenSeconds = 0.25f;
/// Start distances of points whose lines start on their targets.
constexpr float kGreenCircleStartDistance = 0.25f;
constexpr float kDefaultStartDistance = 0.5f;

}  // namespace

void BlendShapeGuidePoint::start() {
    GuidePoint::start();
    std::vector<BlendShapeGuideLine*> found;
    TransformUtils::findAll<BlendShapeGuideLine>(&transform(), found, kLineSearchDepth, false);
    // Both lists are rebuilt from the search, so entries set beforehand do not survive start.
    guideLines.assign(found.begin(), found.end());
    progressGuideLines.clear();
    for (BlendShapeGuideLine* line : found) {
        if (!line->ignoreProgress) {
            progressGuideLines.emplace_back(line);
        }
    }
    recalculateBounds();
    // At scale 0 a weight is ratio × 100 × 0, so the shapes stay hidden until
    // refreshBlendShapeScale raises the scale on a touch.
    if (onlyShowBlendShapesWhenTouchDown) {
        for (BlendShapeGuideLine* line : found) {
            line->setBlendShapeScale(0);
        }
    }
    // Measured late because the lines set their targets in their own start, which may run after
    // this one.
    startRoutine(measureTargetAtEndOfFrame());
    startRoutine(findStepProvider());
}

// Offsets are turned as directions, so where a line sits does not enter the sum, only how it is
// rotated. With one line unrotated at 0.3 and another turned 90 degrees about z at -0.2, the sum
// is (0.3, -0.2, 0). Lines that no longer exist are skipped.
template <class Position>
engine::Vec3 BlendShapeGuidePoint::sumInPointSpace(
    const std::vector<engine::Ref<BlendShapeGuideLine>>& lines, Position position) const {
    engine::Vec3 sum(0);
    for (const auto& entry : lines) {
        if (const BlendShapeGuideLine* line = entry.get()) {
            engine::Vec3 world = line->transform().transformDirection(position(*line));
            sum += transform().inverseTransformDirection(world);
        }
    }
    return sum;
}

void BlendShapeGuidePoint::computeTargetLocalPosition() {
    startRoutine(measureTargetAtEndOfFrame());
}

engine::Routine BlendShapeGuidePoint::measureTargetAtEndOfFrame() {
    co_await engine::endOfFrame();
    measureTarget();
}

// Splits the start distance into a part to travel and a part that already counts as reached.
// Starting 0.4 away with a leniency of 0.1, the travel is 0.36 and the leniency distance 0.04.
void BlendShapeGuidePoint::measureTarget() {
    initialized = true;
    targetLocalPosition = sumInPointSpace(progressGuideLines, [](const BlendShapeGuideLine& line) {
        return line.getTargetLocalPosition();
    });
    engine::Vec3 current = sumInPointSpace(progressGuideLines, [](const BlendShapeGuideLine& line) {
        return line.getCurrentLocalPosition();
    });
    float distance = glm::length(current - targetLocalPosition);
    originalLocalDistanceFromTarget = distance * (1 - progressLeniency);
    progressLeniencyDistance = distance * progressLeniency;
    placeTargetMarker();
    if (originalLocalDistanceFromTarget == 0) {
        const FeatureFlags* flags = FeatureFlags::Instance.get();
        originalLocalDistanceFromTarget =
            flags && flags->useGreenCircleHints ? kGreenCircleStartDistance : kDefaultStartDistance;
    }
}

void BlendShapeGuidePoint::placeTargetMarker() {
    engine::SceneObject* prefab = targetPositionPrefab.get();
    if (!prefab) {
        return;
    }
    // Measured again after a saved state is restored: the one marker moves.
    if (!targetMarker_) {
        targetMarker_ = &world().service<engine::AssetLibrary>().instantiate(*prefab, &transform());
    }
    // The marker is a child of the point and the target is in the point's space, so the value fits
    // as a local position.
    targetMarker_->transform().setLocalPosition(targetLocalPosition);
}

engine::Routine BlendShapeGuidePoint::findStepProvider() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    Level* level = Level::of(*this);
    auto* step = level ? TransformUtils::find<BlendShapeCutScene>(&level->transform(),
                                                                  kCutSceneSearchDepth, false)
                       : nullptr;
    // Leaving here keeps progressProvider and the hint setting as they were.
    if (!step || !allowGreenCircleHints) {
        co_return;
    }
    progressProvider = step->progressProvider;
    ProgressProvider* provider = progressProvider.get();
    // Hints stay on just for these two kinds of provider; a null provider fails both casts and
    // turns them off.
    allowGreenCircleHints = dynamic_cast<BlendShapeProgressProvider*>(provider) ||
                            dynamic_cast<BlendShapeAccumulatedMovementProgressProvider*>(provider);
}

// 1 is far and 0 is solved. With a travel of 0.36 and a leniency distance of 0.04, a distance of
// 0.4 gives 1, 0.22 gives 0.5, and 0.04 or less gives 0. An accumulated-movement provider takes
// precedence, and its value is returned without the ease.
float BlendShapeGuidePoint::getProgress() {
    if (auto* accumulated =
            dynamic_cast<BlendShapeAccumulatedMovementProgressProvider*>(progressProvider.get())) {
        return accumulated->getProgress();
    }
    // Holds until the first measurement; the point then reads as unsolved instead of dividing by
    // zero.
    if (originalLocalDistanceFromTarget == 0) {
        return 1;
    }
    engine::Vec3 current = sumInPointSpace(progressGuideLines, [](const BlendShapeGuideLine& line) {
        return line.getCurrentLocalPosition();
    });
    float distance = glm::length(targetLocalPosition - current);
    float p = std::clamp((distance - progressLeniencyDistance) / originalLocalDistanceFromTarget,
                         0.0f, 1.0f);
    return progressEase == engine::Ease::Linear ? p : engine::ease(progressEase, p);
}

void BlendShapeGuidePoint::recalculateBounds() {
    if (guideLines.empty() || !guideLines.front()) {
        return;
    }
    engine::Bounds joint = guideLines.front()->bounds;
    for (const auto& entry : guideLines) {
        if (BlendShapeGuideLine* line = entry.get()) {
            line->recalculateBounds();
            joint.encapsulate(line->bounds);
        }
    }
    // Grown about its centre: with a multiplier of 1.5, a box 2 wide becomes 3 wide, 0.5 more on
    // each side.
    bounds = engine::Bounds(joint.center, joint.size() * boundsMultiplier);
}

void BlendShapeGuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                                              engine::Vec3 rawWorldPosition) {
    GuidePoint::handleTouchToggled(worldPosition, touchDown, rawWorldPosition);
    // The base class refuses a touch down on a solved point, so isTouchDown is tested as well. The
    // box is refreshed here because the drag that follows is clamped to it.
    if (touchDown && isTouchDown) {
        recalculateBounds();
        if (distanceToControlPoint(rawWorldPosition) > touchDistanceToPointToMove) {
            isTouchDown = false;
        }
    }
    refreshBlendShapeScale();
}

void BlendShapeGuidePoint::cancelTouch() {
    GuidePoint::cancelTouch();
    refreshBlendShapeScale();
}

void BlendShapeGuidePoint::refreshBlendShapeScale() {
    if (!onlyShowBlendShapesWhenTouchDown) {
        return;
    }
    // A tween still running from the last toggle would write the same scale as the new one.
    for (engine::Tween& tween : scaleTweens_) {
        tween.kill();
    }
    scaleTweens_.clear();
    float end = isTouchDown ? 1.0f : 0.0f;
    auto& tweens = world().service<engine::TweenManager>();
    for (const auto& entry : guideLines) {
        // A copy, so that the tween's callbacks hold their own Ref after the loop has ended.
        engine::Ref<BlendShapeGuideLine> line = entry;
        if (!line) {
            continue;
        }
        scaleTweens_.push_back(
            tweens
                .to([line] { return line.require().getBlendShapeScale(); },
                    [line](float scale) { line.require().setBlendShapeScale(scale); }, end,
                    kScaleTweenSeconds)
                .setTarget(line));
    }
}

// Of a line that counts, one that is ignored but forced in, and one that is just ignored, the
// first two are returned.
std::vector<engine::Ref<BlendShapeGuideLine>> BlendShapeGuidePoint::autocompletedLines() const {
    std::vector<engine::Ref<BlendShapeGuideLine>> lines;
    for (const auto& line : guideLines) {
        if (line && (!line->ignoreProgress || line->forceIncludeInAutocomplete)) {
            lines.push_back(line);
        }
    }
    return lines.empty() ? progressGuideLines : lines;
}

bool BlendShapeGuidePoint::autocomplete(float duration) {
    if (!allowAutocomplete || autocompleted) {
        return false;
    }
    GuidePoint::autocomplete(duration);
    // Ends a drag in progress, so that finger movement does not pull the handle off its way to the
    // solution.
    isTouchDown = false;
    if (snapToSolutionOnAutocomplete) {
        startRoutine(moveToSolutionAtEndOfFrame(duration));
    }
    return true;
}

// The handle is looked up after the wait, since it may be gone by then. The solution is in the
// point's space but is written as a local position, so the handle has to sit directly under the
// point.
engine::Routine BlendShapeGuidePoint::moveToSolutionAtEndOfFrame(float duration) {
    co_await engine::endOfFrame();
    engine::Transform* handle = controlPoint.get();
    if (!handle) {
        co_return;
    }
    engine::Vec3 solution = sumInPointSpace(
        autocompletedLines(),
        [](const BlendShapeGuideLine& line) { return line.getTargetLocalPosition(); });
    // A duration of 0 or less places the handle at once, without a tween.
    if (duration > 0) {
        engine::tweens::localMove(world().service<engine::TweenManager>(), *handle, solution,
                                  duration);
    } else {
        handle->setLocalPosition(solution);
    }
}

// The box is not registered; recalculateBounds derives it from the lines.
void BlendShapeGuidePoint::describe(engine::TypeBuilder<BlendShapeGuidePoint>& type) {
    using P = BlendShapeGuidePoint;
    type.field("touchDistanceToPointToMove", &P::touchDistanceToPointToMove)
        .field("guideLines", &P::guideLines)
        .field("progressGuideLines", &P::progressGuideLines)
        .field("onlyShowBlendShapesWhenTouchDown", &P::onlyShowBlendShapesWhenTouchDown)
        .field("targetPositionPrefab", &P::targetPositionPrefab)
        .field("targetLocalPosition", &P::targetLocalPosition)
        .field("originalLocalDistanceFromTarget", &P::originalLocalDistanceFromTarget)
        .field("ignoreProgress", &P::ignoreProgress)
        .field("progressLeniency", &P::progressLeniency)
        .field("progressLeniencyDistance", &P::progressLeniencyDistance)
        .field("boundsMultiplier", &P::boundsMultiplier)
        .field("progressProvider", &P::progressProvider)
        .field("snapToSolutionOnAutocomplete", &P::snapToSolutionOnAutocomplete)
        .field("progressEase", &P::progressEase);
    type.method("recalculateBounds", &P::recalculateBounds)
        .method("computeTargetLocalPosition", &P::computeTargetLocalPosition)
        .method("refreshBlendShapeScale", &P::refreshBlendShapeScale);
}

}  // namespace posegame
