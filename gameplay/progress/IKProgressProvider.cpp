/*
 * Scores how closely the bones of an IK body match a set of target orientations. start() finds the
 * orientation cache and launches a routine that, some frames later, builds one entry per wanted
 * orientation, each with its own start distance. getProgress() then averages the entries'
 * remaining distance ratios, and autocomplete() tweens the effectors to their targets. With
 * measureOrientationRelativeToBody, targets are held relative to the Body orientation and carried
 * along by a follower object placed on the body bone at each reading.
 */
#include "gameplay/progress/IKProgressProvider.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/progress/CompositeProgressProvider.h"
#include "shell/utils/TransformUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace posegame {

namespace {

constexpr int kCacheSearchDepth = 5;
/// The smallest start distance an entry divides by.
constexpr float kMinOriginalPositionDelta = 0.5f;

}  // namespace

// Fixes the distance that later readings are divided by, so the references and the mode must be
// set before this call.
void IKProgressProvider::OrientationProgress::start() {
    const IKBoneOrientation* target = orientation.get();
    const engine::Transform* bone = boneTransform.get();
    const IKBoneOrientation* pivot = relativePivotOrientation.get();
    float startDistance = 0;
    if (measureRelativetoPivot && target && pivot) {
        // The target is stored in the pivot orientation's local space, so it can later be replayed
        // from wherever the body bone is.
        localPositionDeltaToRelativePivotOrientation =
            pivot->transform().inverseTransformPoint(target->transform().position());
        // In this mode the divisor is the pivot-to-target length, not the bone's distance. The
        // Body orientation is its own pivot, so its length is 0 and the minimum applies.
        startDistance = glm::length(localPositionDeltaToRelativePivotOrientation);
    } else if (target && bone) {
        startDistance = glm::length(target->transform().position() - bone->position());
    }
    // A start distance of 0.25 is raised to 0.5, so a bone still at that distance reads 0.5 rather
    // than 1. The finite test is needed because std::max would pass a NaN first argument through.
    originalPositionDelta = std::isfinite(startDistance)
                                ? std::max(startDistance, kMinOriginalPositionDelta)
                                : kMinOriginalPositionDelta;
}

// Maps the stored offset through the follower, so the target moves and turns with the body bone;
// without a follower it is the orientation's own world position.
engine::Vec3 IKProgressProvider::OrientationProgress::relativeTarget() const {
    if (const engine::Transform* pivot = relativePivotTransform.get()) {
        return pivot->transformPoint(localPositionDeltaToRelativePivotOrientation);
    }
    return getTargetPosition();
}

float IKProgressProvider::OrientationProgress::getProgress() {
    const IKBoneOrientation* target = orientation.get();
    const engine::Transform* bone = boneTransform.get();
    if (!target || !bone) {
        return 1;
    }
    // The follower is moved by the provider's getProgress() before the entries are polled; a
    // direct call here uses its pose from the last such reading.
    if (measureRelativetoPivot) {
        float distance = glm::length(relativeTarget() - bone->position());
        lastProgressDistanceToTarget = distance;
        // Not clamped: a bone farther from its target than the divisor reads above 1.
        return distance / originalPositionDelta;
    }
    float distance = glm::length(target->transform().position() - bone->position());
    lastProgressDistanceToTarget = distance;
    // With a start distance of 2, a bone 0.5 away reads 0.25 and one 3 away reads 1.
    return engine::math::clamp01(distance / originalPositionDelta);
}

engine::Vec3 IKProgressProvider::OrientationProgress::getTargetPosition() const {
    const IKBoneOrientation* target = orientation.get();
    return target ? target->transform().position() : engine::Vec3(0);
}

// Moves the effector, not the bone that progress is measured on. The destination is the
// orientation's world pose at the time of the call, in either measuring mode.
void IKProgressProvider::OrientationProgress::autocomplete(float duration) {
    const IKBoneOrientation* target = orientation.get();
    if (!target || !target->effector) {
        return;
    }
    // The tween callbacks capture this reference instead of the entry, and check it at each step
    // because the effector may be gone before the tween ends.
    engine::Ref<engine::IkEffector> goal = target->effector;
    auto& tweens = target->world().service<engine::TweenManager>();
    tweens
        .to([goal] { return goal.get() ? goal->position() : engine::Vec3(0); },
            [goal](const engine::Vec3& value) {
                if (engine::IkEffector* effector = goal.get()) {
                    effector->setPosition(value);
                }
            },
            target->transform().position(), duration)
        .setTarget(goal);
    tweens
        .toEuler([goal] { return goal.get() ? goal->rotation() : engine::math::kIdentity; },
                 [goal](const engine::Quat& value) {
                     if (engine::IkEffector* effector = goal.get()) {
                         effector->setRotation(value);
                     }
                 },
                 target->transform().eulerAngles(), duration, engine::RotateMode::FullTurns)
        .setTarget(goal);
}

void IKProgressProvider::awake() {
    if (!autoAssignToParentCompositeProvider) {
        return;
    }
    auto* composite = TransformUtils::findParent<CompositeProgressProvider>(&transform(), true);
    if (!composite) {
        return;
    }
    engine::Ref<ProgressProvider> self(this);
    // A composite created before this provider has collected it already; count it once.
    const auto& list = composite->providerList();
    if (std::find(list.begin(), list.end(), self) == list.end()) {
        // Goes into the same list that was just searched, which is the shared one if sharing is in
        // force.
        composite->addProvider(self);
    }
}

void IKProgressProvider::start() {
    // A cache assigned beforehand is replaced only when the search finds one.
    if (auto* cache =
            TransformUtils::find<IKBoneOrientationCache>(&transform(), kCacheSearchDepth, false)) {
        orientationCache = cache;
    }
    // Cleared so that the check in collectEntries() sees only a Body orientation found by its own
    // search.
    cachedBodyOrientation.reset();
    startRoutine(collectEntriesAfterStartUp());
}

// Until these waits are over there are no entries, so getProgress() reports 1, or 0 if a condition
// fails.
engine::Routine IKProgressProvider::collectEntriesAfterStartUp() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    collectEntries();
}

void IKProgressProvider::collectEntries() {
    const IKBoneOrientationCache* cache = orientationCache.get();
    engine::IkBody* body = cache ? cache->ik.get() : nullptr;
    if (!body) {
        engine::Log::error(fmt::format(
            "IKProgressProvider '{}': no IKBoneOrientationCache with an IkBody below it; its "
            "progress stays 1",
            name()));
        return;
    }
    std::vector<IKBoneOrientation*> found;
    TransformUtils::findAll<IKBoneOrientation>(&cache->transform(), found, kCacheSearchDepth,
                                               false);
    // A separate pass, because every entry needs the Body orientation as its pivot and the search
    // may return it last. If there are several, the last one found is used.
    for (IKBoneOrientation* orientation : found) {
        if (orientation->type == engine::EffectorType::Body) {
            cachedBodyOrientation = orientation;
        }
    }
    if (!cachedBodyOrientation) {
        engine::Log::error(fmt::format(
            "IKProgressProvider '{}': the orientation cache '{}' holds no Body orientation; its "
            "progress stays 1",
            name(), cache->name()));
        return;
    }
    if (measureOrientationRelativeToBody) {
        // Created before the entries, which copy the reference; outside this mode they copy
        // whatever `bodyBoneTransform` already holds and do not use it for progress.
        bodyBoneTransform = &world().createObject("Body Bone Followed", &transform()).transform();
    }
    for (IKBoneOrientation* orientation : found) {
        // Entries follow the search order, not the order of `types`. A type listed twice still
        // gives one entry per orientation, and an empty `types` gives none.
        if (std::find(types.begin(), types.end(), orientation->type) == types.end()) {
            continue;
        }
        auto entry = std::make_shared<OrientationProgress>();
        entry->orientation = orientation;
        entry->boneTransform = body->boneOf(orientation->type);
        entry->measureRelativetoPivot = measureOrientationRelativeToBody;
        entry->relativePivotOrientation = cachedBodyOrientation;
        entry->relativePivotTransform = bodyBoneTransform;
        // Called last, once the mode and references it reads are filled in.
        entry->start();
        orientationProgreses.push_back(std::move(entry));
    }
}

float IKProgressProvider::getProgress() {
    engine::Transform* follower = bodyBoneTransform.get();
    const IKBoneOrientation* bodyOrientation = cachedBodyOrientation.get();
    // Done before the early returns below, so relativeTarget() follows the body even while a
    // condition cuts the reading short.
    if (follower && bodyOrientation) {
        if (const engine::Transform* bone = bodyOrientation->bone.get()) {
            follower->setPositionAndRotation(bone->position(), bone->rotation());
        }
    }
    // A failed condition reads as 0, the same value as every bone on target, and it is tested
    // before the empty list; without a condition the entries decide alone.
    if (ProgressCondition* check = condition.get(); check && !check->checkProgressCondition()) {
        return 0;
    }
    if (orientationProgreses.empty()) {
        return 1;
    }
    float sum = 0;
    for (const OrientationProgressPtr& entry : orientationProgreses) {
        sum += entry->getProgress();
    }
    // Every entry counts in the divisor, and one without a target or bone contributes 1: together
    // with an entry at 0.5 it gives 0.75. The entries are not checked singly, so one NaN makes the
    // whole mean non-finite.
    return finiteOrOne(sum / static_cast<float>(orientationProgreses.size()));
}

// Returns the first entry of that type, shared with the provider, or null when there is none, as
// before the entries are collected.
IKProgressProvider::OrientationProgressPtr IKProgressProvider::findOrientationProgress(
    engine::EffectorType type) const {
    for (const OrientationProgressPtr& entry : orientationProgreses) {
        if (const IKBoneOrientation* orientation = entry->orientation.get();
            orientation && orientation->type == type) {
            return entry;
        }
    }
    return nullptr;
}

// All entries start together with the same duration; before they are collected the call does
// nothing.
void IKProgressProvider::autocomplete(float duration) {
    for (const OrientationProgressPtr& entry : orientationProgreses) {
        entry->autocomplete(duration);
    }
}

void IKProgressProvider::describe(engine::TypeBuilder<IKProgressProvider>& type) {
    type.field("orientationCache", &IKProgressProvider::orientationCache)
        .field("types", &IKProgressProvider::types)
        .field("condition", &IKProgressProvider::condition)
        .field("measureOrientationRelativeToBody",
               &IKProgressProvider::measureOrientationRelativeToBody)
        .field("bodyBoneTransform", &IKProgressProvider::bodyBoneTransform)
        .field("cachedBodyOrientation", &IKProgressProvider::cachedBodyOrientation)
        .field("autoAssignToParentCompositeProvider",
               &IKProgressProvider::autoAssignToParentCompositeProvider);
    type.method("autocomplete", &IKProgressProvider::autocomplete);
}

}  // namespace posegame
