/*
 * Moves a group of effectors rigidly with one handle and scores the group by its least solved
 * progress entry. Initialisation snaps the effectors to their bones, stores their offsets from the
 * common centre and places the handle; after that, drags and physics steps push handle plus offset
 * into the effectors. Autocompletion reverses the flow: the entries take over and the handle is
 * derived from the first effector. The effectors and offsets vectors are parallel, so an index
 * must mean the same effector in both.
 */
#include "gameplay/guidepoints/IKMultiGuidePoint.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Waits.h"
#include "gameplay/guidepoints/IKGuidePoint.h"
#include "shell/utils/TransformUtils.h"

namespace posegame {

namespace {

constexpr int kProviderSearchDepth = 5;

}  // namespace

void IKMultiGuidePoint::start() {
    GuidePoint::start();
    // Effectors are built in the order of effectorTypes; applyPose() later adds the offsets in
    // this same order.
    effectors.clear();
    if (engine::IkBody* body = ik.get()) {
        for (engine::EffectorType type : effectorTypes) {
            effectors.emplace_back(&body->effector(type));
        }
    } else {
        engine::Log::error("IKMultiGuidePoint '" + name() + "' has no IkBody; it drives nothing");
    }
    startRoutine(poseAfterTwoFrames());
    startRoutine(searchEntriesAtEndOfFourthFrame());
}

engine::Routine IKMultiGuidePoint::poseAfterTwoFrames() {
    co_await untilEndOfSecondFrame();
    applyPose();
}

void IKMultiGuidePoint::applyPose() {
    // Set before the sync at the end of this method, which returns early while the point is not
    // initialised.
    initialized = true;
    engine::Vec3 centre(0);
    for (const engine::Ref<engine::IkEffector>& entry : effectors) {
        snapEffectorToBone(entry.require(), engine::Vec3(0));
        centre += entry->position();
    }
    // With no effectors the sum stays zero and the division by zero is skipped.
    if (!effectors.empty()) {
        centre /= static_cast<float>(effectors.size());
    }
    // Offsets need the finished centre, hence the second loop. With bones at x = 1 and x = 3 the
    // centre is 2 and the offsets are -1 and 1; a handle later dragged to x = 5 puts the effectors
    // at 4 and 6.
    offsets.clear();
    for (const engine::Ref<engine::IkEffector>& entry : effectors) {
        engine::IkEffector& goal = entry.require();
        offsets.push_back(goal.position() - centre);
        // The shared field carries each effector's own weight into pinToBone() here, so after the
        // loop it holds the last effector's weight.
        if (!setRotationWeight) {
            rotationWeight = goal.rotationWeight();
        }
        goal.pinToBone(positionWeight, rotationWeight);
    }
    engine::Transform* handle = controlPoint.get();
    engine::Vec3 pose = handle ? handle->position() : transform().position();
    if (snapEffectorOrientationToAnimation) {
        // Offsets stay relative to the true centre even when an axis is forced to 0, so the sync
        // below shifts the whole group along with the handle.
        pose = engine::Vec3(snapToXAxis ? 0 : centre.x, centre.y, snapToZAxis ? 0 : centre.z);
        transform().setPosition(pose);
        if (handle) {
            handle->setPosition(pose);
        }
    }
    // The boundary sphere used by snapToBounds() is centred on this pose.
    originalPosition = pose;
    syncEffectorsWithControlPoint();
}

engine::Routine IKMultiGuidePoint::searchEntriesAtEndOfFourthFrame() {
    // Two frame steps reach the second frame, and the three waits then fall at the ends of the
    // second, third and fourth. Until then no entries are listed and getProgress() starts from 1.
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    findEntries();
}

void IKMultiGuidePoint::findEntries() {
    if (!allowGreenCircleHints) {
        return;
    }
    ProgressProvider* provider = IKGuidePoint::findStepProgressProvider(transform());
    if (!provider) {
        return;
    }
    std::vector<IKProgressProvider*> found;
    TransformUtils::findAll<IKProgressProvider>(&provider->transform(), found, kProviderSearchDepth,
                                                false);
    for (engine::EffectorType type : effectorTypes) {
        for (const IKProgressProvider* ikProvider : found) {
            // A list is added for each pair of type and provider even if no entry matches, so two
            // types and three providers give six lists, some perhaps empty. Readers must cope with
            // empty lists.
            EntryList& list = orientationProgresses.emplace_back();
            auto entry = ikProvider->findOrientationProgress(type);
            const IKBoneOrientation* orientation = entry ? entry->orientation.get() : nullptr;
            // Entries for another body are left out, since a level step may score several bodies.
            if (orientation && orientation->ik == ik) {
                list.push_back(entry);
            }
        }
    }
}

void IKMultiGuidePoint::syncEffectorsWithControlPoint() {
    const engine::Transform* handle = controlPoint.get();
    // The size check covers calls made before applyPose() has filled the offsets; indexing below
    // relies on it.
    if (!initialized || !handle || offsets.size() != effectors.size()) {
        return;
    }
    engine::Vec3 centre = handle->position();
    for (size_t index = 0; index < effectors.size(); ++index) {
        engine::IkEffector* goal = effectors[index].get();
        if (!goal) {
            continue;
        }
        engine::Vec3 offset = offsets[index];
        if (ignoreAxisX) {
            // The offset is chosen so that adding the handle position gives back the effector's
            // present coordinate: effector x = 3 and handle x = 5 give -2, and 5 - 2 is 3 again.
            // Only the local copy changes, so the stored offset is kept.
            offset.x = goal->position().x - centre.x;
        }
        if (ignoreAxisY) {
            offset.y = goal->position().y - centre.y;
        }
        syncEffectorWithControlPoint(*goal, offset);
    }
    int frame = time().frameCount();
    // Drag events and physics steps can sync several times in one frame; remembering the frame
    // number starts just one reach-limit routine for it.
    if (reachLimitFrame_ != frame) {
        reachLimitFrame_ = frame;
        startRoutine(limitReachAtEndOfFrame());
    }
}

void IKMultiGuidePoint::syncEffectorWithControlPoint(engine::IkEffector& effector,
                                                     engine::Vec3 offset) {
    if (const engine::Transform* handle = controlPoint.get()) {
        effector.setPosition(handle->position() + offset);
    }
}

void IKMultiGuidePoint::snapEffectorToBone(engine::IkEffector& effector, engine::Vec3 offset) {
    if (const engine::Transform* bone = effector.bone()) {
        effector.setPosition(bone->position() + offset);
    }
}

engine::Routine IKMultiGuidePoint::limitReachAtEndOfFrame() {
    co_await engine::endOfFrame();
    applyReachLimits();
}

void IKMultiGuidePoint::applyReachLimits() {
    engine::Transform* handle = controlPoint.get();
    if (!handle || offsets.size() != effectors.size()) {
        return;
    }
    for (size_t index = 0; index < effectors.size(); ++index) {
        const engine::IkEffector* goal = effectors[index].get();
        const engine::Transform* bone = goal ? goal->bone() : nullptr;
        // The limit applies only while a touch is held, which is tested at the end of the frame
        // and not when the routine was scheduled.
        if (!isTouchDown || !bone) {
            continue;
        }
        engine::Vec3 bonePosition = bone->position();
        // Bone position less offset is where the handle would sit if this effector were exactly on
        // its bone. With the bone at x = 4 and an offset of 1 that is 3, so a handle at 4.5 is 1.5
        // away and exceeds a limit of 1.
        if (glm::length(handle->position() - (bonePosition - offsets[index])) >
            maxEffectorToBoneDistance) {
            handle->setPosition(bonePosition +
                                engine::math::normalizedOrZero(worldTouchPosition - bonePosition) *
                                    maxEffectorToBoneDistance);
        }
    }
}

void IKMultiGuidePoint::handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) {
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    // Flattened before the sync below, so the effectors are placed from the corrected handle.
    if (engine::Transform* handle = controlPoint.get(); handle && (snapToXAxis || snapToZAxis)) {
        engine::Vec3 local = handle->localPosition();
        handle->setLocalPosition(engine::Vec3(local.x, local.y, 0));
    }
    if (isTouchDown && initialized && !autocompleted) {
        // Stored for applyReachLimits(), which aims from the bone towards the touch at the end of
        // the frame.
        worldTouchPosition = worldPosition;
        syncEffectorsWithControlPoint();
    }
}

engine::Vec3 IKMultiGuidePoint::snapToBounds(engine::Vec3 p) {
    if (boundaryRadius <= 0) {
        return p;
    }
    engine::Vec3 offset = p - originalPosition;
    if (glm::length(offset) <= boundaryRadius) {
        return p;
    }
    // The offset is longer than a positive radius here, so normalize() does not get a zero vector.
    // With the centre at zero and radius 2, the point (3, 0, 4) has length 5 and becomes (1.2, 0,
    // 1.6).
    return originalPosition + glm::normalize(offset) * boundaryRadius;
}

float IKMultiGuidePoint::getProgress() {
    // Starting at 1 caps the result and is also the answer when there are no entries. Entries at
    // 0.8 and 0.3 give 0.3, and easing is applied once, to that minimum.
    float progress = 1;
    for (const EntryList& list : orientationProgresses) {
        for (const auto& entry : list) {
            float candidate = entry->getProgress();
            if (candidate < progress) {
                progress = candidate;
            }
        }
    }
    return progressEase == engine::Ease::Linear ? progress : engine::ease(progressEase, progress);
}

float IKMultiGuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
    return IKGuidePoint::shrinkingSpriteScale(progress);
}

IKProgressProvider::OrientationProgressPtr IKMultiGuidePoint::findBestOrientationProgress(
    const EntryList& list) {
    float least = 1;
    IKProgressProvider::OrientationProgressPtr best;
    for (const auto& entry : list) {
        float candidate = entry->getProgress();
        // Starting at 1 with <= lets an entry at exactly 1 be chosen, while one above 1 is passed
        // over.
        if (candidate <= least) {
            best = entry;
            least = candidate;
        }
    }
    return best;
}

bool IKMultiGuidePoint::autocomplete(float duration) {
    if (!allowAutocomplete || autocompleted) {
        return false;
    }
    // Marked even without entries, so that a step counting solved points can complete.
    autocompleted = true;
    // The best entry of each list is picked before any is started, so starting one cannot sway the
    // choice of another. False is returned when nothing was found, although the point is by then
    // marked autocompleted.
    std::vector<IKProgressProvider::OrientationProgressPtr> solutions;
    for (const EntryList& list : orientationProgresses) {
        if (auto best = findBestOrientationProgress(list)) {
            solutions.push_back(std::move(best));
        }
    }
    if (solutions.empty()) {
        return false;
    }
    for (const auto& solution : solutions) {
        solution->autocomplete(duration);
    }
    return true;
}

void IKMultiGuidePoint::update() {
    if (autocompleted) {
        syncControlPointWithEffector();
    }
}

void IKMultiGuidePoint::syncControlPointWithEffector() {
    engine::Transform* handle = controlPoint.get();
    const engine::IkEffector* first = effectors.empty() ? nullptr : effectors.front().get();
    if (handle && first && !offsets.empty()) {
        // The inverse of the sync from handle to effectors: a first effector at x = 4 with offset
        // -1 puts the handle at 5.
        handle->setPosition(first->position() - offsets.front());
    }
}

void IKMultiGuidePoint::fixedUpdate() {
    GuidePoint::fixedUpdate();
    // Zeroing the velocity keeps physics from drifting the handle. The sync stops after
    // autocompletion, because it would overwrite the effector positions that the handle then
    // follows.
    if (engine::Rigidbody* body = controlPointRb.get(); body && !autocompleted) {
        body->setVelocity(engine::Vec3(0));
        syncEffectorsWithControlPoint();
    }
}

void IKMultiGuidePoint::describe(engine::TypeBuilder<IKMultiGuidePoint>& type) {
    using P = IKMultiGuidePoint;
    type.field("ik", &P::ik)
        .field("effectorTypes", &P::effectorTypes)
        .field("offsets", &P::offsets)
        .field("positionWeight", &P::positionWeight)
        .field("rotationWeight", &P::rotationWeight)
        .field("setRotationWeight", &P::setRotationWeight)
        .field("maxEffectorToBoneDistance", &P::maxEffectorToBoneDistance)
        .field("snapToXAxis", &P::snapToXAxis)
        .field("snapToZAxis", &P::snapToZAxis)
        .field("ignoreAxisX", &P::ignoreAxisX)
        .field("ignoreAxisY", &P::ignoreAxisY)
        .field("originalPosition", &P::originalPosition)
        .field("boundaryRadius", &P::boundaryRadius)
        .field("snapEffectorOrientationToAnimation", &P::snapEffectorOrientationToAnimation)
        .field("progressEase", &P::progressEase);
    type.method("syncEffectorsWithControlPoint", &P::syncEffectorsWithControlPoint)
        .method("syncControlPointWithEffector", &P::syncControlPointWithEffector);
}

}  // namespace posegame
