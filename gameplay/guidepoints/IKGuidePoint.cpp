/*
 * Drives one IK effector from a draggable control point and measures how close the limb is to its
 * stored goal pose. After start, delayed routines first place the control point on the bone and
 * then look up the progress entries of the level's current step. While the player drags, the
 * control point's pose is written to the effector goal and a check at the end of the frame keeps
 * the handle within reach of the bone. After release the handle may glide back to the bone, and
 * after autocompletion the direction turns round: the handle follows the goal. The initialized,
 * autocompleted, isTouchDown and movingToBone flags decide which direction applies.
 */
#include "gameplay/guidepoints/IKGuidePoint.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Waits.h"
#include "gameplay/cutscenes/IKCutScene.h"
#include "gameplay/guidepoints/TouchPlane.h"
#include "gameplay/progress/AccumulatedMovementProgressProvider.h"
#include "shell/flags/FeatureFlags.h"
#include "shell/level/Level.h"
#include "shell/level/PlayerSkillTracker.h"
#include "shell/utils/TransformExtensions.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

constexpr int kStepSearchDepth = 5;
constexpr int kProviderSearchDepth = 5;
constexpr float kSnapBackSeconds = 0.5f;
constexpr float kInitialSnapBackSeconds = 0.25f;
constexpr float kBodyMovementScaleLimit = 0.9f;
constexpr float kBodyMovementScale = 0.7f;
constexpr float kEasierGameDelaySeconds = 17.0f;
constexpr float kEasyProgressEasingDistance = 1.5f;
/// Progress below which the hint circle shrinks.
constexpr float kSpriteShrinkProgress = 0.25f;
/// Distance the easing rule starts from when no entry has measured one.
constexpr float kFarDistance = 100.0f;

}  // namespace

// Grows linearly from 0.65 at progress 0 to 1 at 0.25, so there is no jump at the threshold.
// Progress 0.125 gives 0.65 + 4 * 0.125 * 0.35 = 0.825.
float IKGuidePoint::shrinkingSpriteScale(float progress) {
    return progress < kSpriteShrinkProgress ? 0.65f + 4 * progress * 0.35f : 1.0f;
}

engine::Transform* IKGuidePoint::bone() const {
    const engine::IkEffector* goal = effector.get();
    return goal ? goal->bone() : nullptr;
}

void IKGuidePoint::start() {
    // The base finds the touch plane that the movement scale rule below reads.
    GuidePoint::start();
    if (engine::IkBody* body = ik.get()) {
        effector = &body->effector(effectorType);
    } else {
        engine::Log::error("IKGuidePoint '" + name() + "' has no IkBody; it drives nothing");
    }
    poseToAnimation();
    refreshProgressOrientations();
    TouchPlane* plane = touchPlane.get();
    // Acts on the plane itself, so other points on that plane get the lower scale too. A scale of
    // 1.0 becomes 0.7, while 0.8 is below the limit and stays.
    if (effectorType == engine::EffectorType::Body && plane &&
        plane->movementScale >= kBodyMovementScaleLimit) {
        plane->movementScale = kBodyMovementScale;
        engine::Log::info("Lower movement scale for Body guide point");
    }
    // The feature switch can turn the snap back off but cannot turn it on for a point whose own
    // setting is off.
    allowSnapControlPointBackToBoneOnTouchUp =
        allowSnapControlPointBackToBoneOnTouchUp && snapBackFeatureEnabled();
    applyEasierGame();
}

void IKGuidePoint::applyEasierGame() {
    const FeatureFlags* flags = FeatureFlags::Instance.get();
    // An easing other than Linear set on the point is kept, so neither the immediate nor the
    // delayed change replaces it.
    if (!flags || !flags->easierGame || progressEase != engine::Ease::Linear) {
        return;
    }
    if (PlayerSkillTracker::shouldLevelBeEasy()) {
        makeEasy();
    } else {
        invoke(&IKGuidePoint::makeEasy, kEasierGameDelaySeconds);
    }
}

void IKGuidePoint::makeEasy() {
    progressEase = engine::Ease::InSine;
    maxDistanceToTargetToPerformProgressEasing = kEasyProgressEasingDistance;
}

void IKGuidePoint::poseToAnimation() {
    startRoutine(poseAfterTwoFrames());
}

engine::Routine IKGuidePoint::poseAfterTwoFrames() {
    co_await untilEndOfSecondFrame();
    applyPose();
}

void IKGuidePoint::applyPose() {
    // Has to be set before the sync further down, which returns early on an uninitialised point.
    initialized = true;
    engine::Transform* handle = controlPoint.get();
    const engine::Transform* limb = bone();
    engine::Vec3 pose = handle ? handle->position() : transform().position();
    if (snapEffectorOrientationToAnimation && limb) {
        pose = limb->position() + positionOffset;
        // The point's own transform moves before the handle. If the handle is a child of it, the
        // opposite order would push the handle off the pose again.
        transform().setPosition(pose);
        if (handle) {
            handle->setPosition(pose);
            if (snapEffectorRotationToAnimation) {
                handle->setRotation(limb->rotation());
            }
        }
    }
    // This position becomes the centre of the boundary radius and supplies the coordinates of
    // locked axes in applyReachLimit().
    originalPosition = pose;
    if (engine::IkEffector* goal = effector.get()) {
        // Pinning precedes the sync, so the control point's pose is the last one written to the
        // goal.
        goal->pinToBone(positionWeight, rotationWeight);
    }
    syncEffectorWithControlPoint();
    if (forceSnapControlPointBackToBoneOnInitialization) {
        startRoutine(snapBackAtEndOfFrame(kInitialSnapBackSeconds));
    }
}

void IKGuidePoint::refreshProgressOrientations() {
    startRoutine(searchEntriesAtEndOfFourthFrame());
}

engine::Routine IKGuidePoint::searchEntriesAtEndOfFourthFrame() {
    // The first three waits lead to the end of the second frame and the remaining two add one
    // frame each. Until the search has run there are no entries and getProgress() returns 1.
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    findEntries();
}

// Goes up to the enclosing level and then down to the first active cutscene within the search
// depth. Returns null when the point is outside a level, or when no such step or provider exists.
ProgressProvider* IKGuidePoint::findStepProgressProvider(const engine::Transform& point) {
    const Level* level = TransformExtensions::findLevelParent(point);
    if (!level) {
        return nullptr;
    }
    const IKCutScene* step =
        TransformUtils::find<IKCutScene>(&level->transform(), kStepSearchDepth, false);
    return step ? step->progressProvider.get() : nullptr;
}

void IKGuidePoint::findEntries() {
    if (!allowGreenCircleHints) {
        return;
    }
    ProgressProvider* provider = findStepProgressProvider(transform());
    if (!provider) {
        return;
    }
    // Once this is set, getProgress() reads the accumulated provider and ignores the entries, the
    // sprite keeps scale 1 and autocomplete() refuses.
    if (auto* accumulated = dynamic_cast<AccumulatedMovementProgressProvider*>(provider)) {
        progresProvider = accumulated;
    }
    std::vector<IKProgressProvider*> found;
    TransformUtils::findAll<IKProgressProvider>(&provider->transform(), found, kProviderSearchDepth,
                                                false);
    for (const IKProgressProvider* ikProvider : found) {
        auto entry = ikProvider->findOrientationProgress(effectorType);
        const IKBoneOrientation* orientation = entry ? entry->orientation.get() : nullptr;
        // A level can hold several bodies with the same effector type, so an entry counts when its
        // snapshot belongs to this point's body. Entries are appended, which is why reset() clears
        // the list before searching again.
        if (orientation && orientation->ik == ik) {
            orientationProgresses.push_back(entry);
        }
    }
}

// Clearing initialized at once stops the syncs between handle and goal until the routine sets it
// again. The pose is not applied anew, so originalPosition keeps its value.
void IKGuidePoint::reset() {
    initialized = false;
    autocompleted = false;
    startRoutine(resetOverFrames());
}

engine::Routine IKGuidePoint::resetOverFrames() {
    co_await engine::nextFrame();
    orientationProgresses.clear();
    refreshProgressOrientations();
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    initialized = true;
}

// The entry with the lowest progress, the one nearest its goal, decides the result. The distance
// is taken from that same entry; if none is below 1, it stays at the far default and distance
// easing does not apply.
float IKGuidePoint::getProgress() {
    if (AccumulatedMovementProgressProvider* provider = progresProvider.get()) {
        return provider->getProgress();
    }
    float progress = 1;
    float distance = kFarDistance;
    for (const auto& entry : orientationProgresses) {
        float candidate = entry->getProgress();
        if (candidate < progress) {
            progress = candidate;
            distance = entry->lastProgressDistanceToTarget;
        }
    }
    if (progressEase == engine::Ease::Linear) {
        return progress;
    }
    float easing = maxDistanceToTargetToPerformProgressEasing;
    // A range of 0 means easing the progress value itself, and it also keeps the division below
    // from dividing by zero.
    if (easing == 0) {
        return engine::ease(progressEase, progress);
    }
    if (distance < easing) {
        // With InSine and a range of 1.5, a distance of 0.75 gives ease(0.5), about 0.29. A raw
        // progress of 0.4 then becomes 0.29, while a raw 0.2 stays 0.2: easing here can bring the
        // goal closer but never push it away.
        return std::min(engine::ease(progressEase, distance / easing), progress);
    }
    return progress;
}

float IKGuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
    return progresProvider ? 1.0f : shrinkingSpriteScale(progress);
}

IKProgressProvider::OrientationProgressPtr IKGuidePoint::findBestOrientationProgress() {
    float least = 1;
    IKProgressProvider::OrientationProgressPtr best;
    for (const auto& entry : orientationProgresses) {
        float candidate = entry->getProgress();
        // Starting at 1 and accepting equality lets an entry without any progress still be chosen,
        // so a point that was never moved can be autocompleted. On a tie the later entry wins.
        if (candidate <= least) {
            best = entry;
            least = candidate;
        }
    }
    return best;
}

engine::Vec3 IKGuidePoint::getTargetPosition() {
    auto best = findBestOrientationProgress();
    // Without an entry the result is the world origin, not the current position.
    return best ? best->getTargetPosition() : engine::Vec3(0);
}

// A false result does not mean the point is unchanged: with no entry found it is already marked as
// autocompleted. With snapToSolutionOnAutocomplete off, true means that the feedback was
// triggered, while the pose stays as it is.
bool IKGuidePoint::autocomplete(float duration) {
    if (!allowAutocomplete || autocompleted || progresProvider || !initialized) {
        return false;
    }
    // Marked even without entries, so that a step counting solved points can complete.
    autocompleted = true;
    auto best = findBestOrientationProgress();
    if (!best) {
        return false;
    }
    triggerVibrationFeedbackForAutocompletion();
    if (snapToSolutionOnAutocomplete) {
        best->autocomplete(duration);
    }
    return true;
}

void IKGuidePoint::update() {
    // Once solved, the goal is moved by the entry, so the handle has to follow it. Syncing the
    // other way would pull the limb back to the old handle position.
    if (autocompleted) {
        syncControlPointWithEffector();
    } else if (syncEffectorWithControlPointOnUpdate) {
        // The last branch lets an idle handle follow its bone. It is held off during a drag,
        // during the glide back and whenever the handle itself drives the goal, since the two
        // would otherwise chase each other.
        syncEffectorWithControlPoint();
    } else if (!isTouchDown && !movingToBone && allowSnapControlPointBackToBoneOnTouchUp &&
               !isSyncingEffectorInUpdate() && initialized) {
        startRoutine(followBoneAtEndOfFrame());
    }
}

engine::Routine IKGuidePoint::followBoneAtEndOfFrame() {
    co_await engine::endOfFrame();
    syncControlPointWithBone();
}

void IKGuidePoint::fixedUpdate() {
    GuidePoint::fixedUpdate();
    // Physics can move the body between touch events, so the goal is refreshed on each physics
    // step, until autocompletion reverses the direction.
    if (controlPointRb && !autocompleted) {
        syncEffectorWithControlPoint();
    }
}

void IKGuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                                      engine::Vec3 rawWorldPosition) {
    if (touchDown) {
        // Zero or less switches the distance limit off. A touch that is too far away returns
        // before the base call, so isTouchDown stays as it was and the touch starts no drag.
        // Without a control point the distance is infinite and the touch is refused as well.
        if (touchDistanceToPointToMove > 0 &&
            distanceToControlPoint(rawWorldPosition) > touchDistanceToPointToMove) {
            return;
        }
        cancelMovingToBone();
    } else if (isTouchDown && initialized && allowSnapControlPointBackToBoneOnTouchUp &&
               !movingToBone &&
               (!isSyncingEffectorInUpdate() || allowSnapControlPointBackEvenWhenSyncUpdate)) {
        // Set now and not when the tween starts, so that update() does not already place the
        // handle on the bone while the routine waits.
        movingToBone = true;
        startRoutine(snapBackAtEndOfFrame(kSnapBackSeconds));
    }
    GuidePoint::handleTouchToggled(worldPosition, touchDown, rawWorldPosition);
    if (const engine::Transform* handle = controlPoint.get()) {
        // Keeps the offset between finger and handle at the moment of the grab. applyReachLimit()
        // adds it to the finger position to learn where the handle is wanted.
        deltaTouchStartPositionToControlPoint = handle->position() - worldTouchPosition;
    }
}

engine::Routine IKGuidePoint::snapBackAtEndOfFrame(float duration) {
    co_await engine::endOfFrame();
    const engine::Transform* limb = bone();
    if (!limb || !controlPoint) {
        // No tween will run to clear the flag, so it is cleared here; otherwise the idle follow in
        // update() would stay blocked.
        movingToBone = false;
        co_return;
    }
    engine::Ref<IKGuidePoint> self(this);
    // The bone's position is read once, so the tween does not track a bone that keeps moving. The
    // callback goes through a Ref because the point may be gone when the tween completes.
    movingToBoneTween = tweenControlPointTo(limb->position(), duration).onComplete([self] {
        if (IKGuidePoint* point = self.get()) {
            point->movingToBone = false;
        }
    });
}

void IKGuidePoint::cancelMovingToBone() {
    movingToBoneTween.kill();
    // Cleared by hand, so that it does not depend on a completion callback from a killed tween.
    movingToBone = false;
}

bool IKGuidePoint::isSyncingEffectorInUpdate() const {
    return syncEffectorWithControlPointOnUpdate || controlPointRb;
}

void IKGuidePoint::handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) {
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    if (!isTouchDown || !initialized || autocompleted) {
        return;
    }
    // Updated on each accepted move, so the reach limit aims at the finger's current place and not
    // at where the drag began.
    worldTouchPosition = worldPosition;
    syncEffectorWithControlPoint();
    int frame = time().frameCount();
    // Several moves can arrive in one frame; remembering the frame number starts a single limit
    // check for them.
    if (reachLimitFrame_ != frame) {
        reachLimitFrame_ = frame;
        startRoutine(limitReachAtEndOfFrame());
    }
}

engine::Routine IKGuidePoint::limitReachAtEndOfFrame() {
    co_await engine::endOfFrame();
    applyReachLimit();
}

void IKGuidePoint::applyReachLimit() {
    engine::Transform* handle = controlPoint.get();
    const engine::Transform* limb = bone();
    // The touch may have ended between the move and the end of the frame, and the handle must then
    // be left to the release logic.
    if (!isTouchDown || !handle || !limb) {
        return;
    }
    engine::Vec3 bonePosition = limb->position();
    if (glm::length(handle->position() - bonePosition) <= maxEffectorToBoneDistance) {
        return;
    }
    // The handle is put on the line from the bone towards the wanted position. With a limit of
    // 0.5, the bone at the origin and the wanted position at (2, 0, 0), it lands at (0.5, 0, 0).
    // If both coincide the direction is zero and the handle goes to the bone.
    engine::Vec3 direction = engine::math::normalizedOrZero(
        worldTouchPosition + deltaTouchStartPositionToControlPoint - bonePosition);
    engine::Vec3 limited = bonePosition + direction * maxEffectorToBoneDistance;
    // Locked axes return to their original coordinate, which the clamping towards the bone may
    // have changed.
    if (const TouchPlane* plane = touchPlane.get()) {
        if (plane->ignoreAxisX) {
            limited.x = originalPosition.x;
        }
        if (plane->ignoreAxisY) {
            limited.y = originalPosition.y;
        }
        if (plane->ignoreAxisZ) {
            limited.z = originalPosition.z;
        }
    }
    handle->setPosition(limited);
    syncEffectorWithControlPoint();
}

// Clamps to a sphere around originalPosition, or to a circle when one axis is left out. With
// radius 2 and the centre at the origin, (3, 4, 0) becomes (1.2, 1.6, 0). With
// ignoreOriginalPositionY it becomes (2, 4, 0), because height neither counts nor changes. A
// radius of zero or less means no limit.
engine::Vec3 IKGuidePoint::snapToBounds(engine::Vec3 p) {
    if (boundaryRadius <= 0) {
        return p;
    }
    engine::Vec3 offset = zeroIgnoredAxes(p - originalPosition);
    if (ignoreOriginalPositionY) {
        offset.y = 0;
    }
    if (glm::length(offset) <= boundaryRadius) {
        return p;
    }
    // The length is above a positive radius here, so normalising cannot divide by zero.
    engine::Vec3 bounded = originalPosition + glm::normalize(offset) * boundaryRadius;
    if (ignoreOriginalPositionY) {
        bounded.y = p.y;
    }
    return bounded;
}

void IKGuidePoint::syncEffectorWithControlPoint() {
    engine::IkEffector* goal = effector.get();
    const engine::Transform* handle = controlPoint.get();
    if (!initialized || !goal || !handle) {
        return;
    }
    goal->setPosition(handle->position() + effectorPositionOffset);
    engine::Quat rotation = handle->rotation();
    if (rotationOffset != engine::Vec3(0)) {
        // Multiplied on the right, so the offset turns about the handle's own axes and not the
        // world's.
        rotation = rotation * engine::math::fromEuler(rotationOffset);
    }
    goal->setRotation(rotation);
}

void IKGuidePoint::syncControlPointWithEffector() {
    const engine::IkEffector* goal = effector.get();
    engine::Transform* handle = controlPoint.get();
    if (initialized && goal && handle) {
        // Subtracts the offset that syncEffectorWithControlPoint() adds, so a round trip leaves
        // the position unchanged. The rotation is not copied back.
        handle->setPosition(goal->position() - effectorPositionOffset);
    }
}

// The handle is not moved, so the next sync from the control point replaces this pose. It also
// works before initialisation, unlike the two syncs above.
void IKGuidePoint::snapEffectorToBone() {
    engine::IkEffector* goal = effector.get();
    if (const engine::Transform* limb = bone(); goal && limb) {
        goal->setPosition(limb->position());
        goal->setRotation(limb->rotation());
    }
}

void IKGuidePoint::syncControlPointWithBone() {
    engine::Transform* handle = controlPoint.get();
    if (const engine::Transform* limb = bone(); handle && limb) {
        // With the offset removed, a following sync to the effector puts the goal exactly on the
        // bone.
        handle->setPosition(limb->position() - effectorPositionOffset);
    }
}

void IKGuidePoint::describe(engine::TypeBuilder<IKGuidePoint>& type) {
    using P = IKGuidePoint;
    // The strings are the names other code and content look up, so they keep their spelling,
    // "progresProvider" included, even if a member is renamed. The effector is left out because
    // start() resolves it from ik and effectorType.
    type.field("ik", &P::ik)
        .field("effectorType", &P::effectorType)
        .field("positionWeight", &P::positionWeight)
        .field("rotationWeight", &P::rotationWeight)
        .field("positionOffset", &P::positionOffset)
        .field("rotationOffset", &P::rotationOffset)
        .field("effectorPositionOffset", &P::effectorPositionOffset)
        .field("maxEffectorToBoneDistance", &P::maxEffectorToBoneDistance)
        .field("originalPosition", &P::originalPosition)
        .field("boundaryRadius", &P::boundaryRadius)
        .field("snapEffectorOrientationToAnimation", &P::snapEffectorOrientationToAnimation)
        .field("snapEffectorRotationToAnimation", &P::snapEffectorRotationToAnimation)
        .field("syncEffectorWithControlPointOnUpdate", &P::syncEffectorWithControlPointOnUpdate)
        .field("touchDistanceToPointToMove", &P::touchDistanceToPointToMove)
        .field("progresProvider", &P::progresProvider)
        .field("progressEase", &P::progressEase)
        .field("snapToSolutionOnAutocomplete", &P::snapToSolutionOnAutocomplete)
        .field("ignoreOriginalPositionY", &P::ignoreOriginalPositionY)
        .field("maxDistanceToTargetToPerformProgressEasing",
               &P::maxDistanceToTargetToPerformProgressEasing)
        .field("movingToBone", &P::movingToBone)
        .field("allowSnapControlPointBackToBoneOnTouchUp",
               &P::allowSnapControlPointBackToBoneOnTouchUp)
        .field("allowSnapControlPointBackEvenWhenSyncUpdate",
               &P::allowSnapControlPointBackEvenWhenSyncUpdate)
        .field("deltaTouchStartPositionToControlPoint", &P::deltaTouchStartPositionToControlPoint)
        .field("forceSnapControlPointBackToBoneOnInitialization",
               &P::forceSnapControlPointBackToBoneOnInitialization);
    type.method("poseToAnimation", &P::poseToAnimation)
        .method("setBoundaryRadius", &P::setBoundaryRadius)
        .method("refreshProgressOrientations", &P::refreshProgressOrientations)
        .method("reset", &P::reset)
        .method("syncEffectorWithControlPoint", &P::syncEffectorWithControlPoint)
        .method("syncControlPointWithEffector", &P::syncControlPointWithEffector)
        .method("moveOriginalPosition", &P::moveOriginalPosition)
        .method("setOriginalPosition", &P::setOriginalPosition)
        .method("cancelMovingToBone", &P::cancelMovingToBone)
        .method("snapEffectorToBone", &P::snapEffectorToBone)
        .method("syncControlPointWithBone", &P::syncControlPointWithBone)
        .method("makeEasy", &P::makeEasy);
}

}  // namespace posegame
