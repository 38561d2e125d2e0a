/*
 * Drags a body's head goal by a handle and returns the handle to the head bone afterwards. Touch
 * input moves the effector, while the handle is moved back by coroutines that wait for the end of
 * the frame. The initialized flag, set after the start delay, gates dragging, snapping back and
 * idle following, and movingToBone keeps idle following off while a snap-back is pending or
 * running.
 */
#include "gameplay/guidepoints/IKHeadPoint.h"

#include "engine/ik/IkBody.h"
#include "engine/routine/Waits.h"

namespace posegame {

namespace {

constexpr int kPoseFrames = 4;
constexpr float kSnapBackSeconds = 0.5f;

}  // namespace

// Any missing link from effector to body to head bone gives nullptr, so callers test the result
// before using it.
engine::Transform* IKHeadPoint::headBone() const {
    const engine::IkHeadEffector* head = ik.get();
    const engine::IkBody* body = head ? head->ik.get() : nullptr;
    return body ? body->head.get() : nullptr;
}

bool IKHeadPoint::snapsBack() const {
    return allowSnapControlPointBackToBoneOnTouchUp && snapBackFeatureEnabled();
}

void IKHeadPoint::start() {
    GuidePoint::start();
    startRoutine(poseAfterFourFrames());
}

engine::Routine IKHeadPoint::poseAfterFourFrames() {
    for (int frame = 0; frame < kPoseFrames; ++frame) {
        co_await engine::nextFrame();
    }
    co_await engine::endOfFrame();
    initialized = true;
    // The handle is placed after the point's own transform and in world space, so it ends on the
    // bone even if moving the point carries it along.
    if (const engine::Transform* head = headBone()) {
        transform().setPosition(head->position());
        syncControlPointWithBone();
    }
}

void IKHeadPoint::syncControlPointWithBone() {
    engine::Transform* handle = controlPoint.get();
    if (const engine::Transform* head = headBone(); handle && head) {
        handle->setPosition(head->position());
    }
}

void IKHeadPoint::handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) {
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    engine::IkHeadEffector* head = ik.get();
    const engine::Transform* handle = controlPoint.get();
    // The handle is read after the base class has processed the drag, so the effector gets this
    // move's position.
    if (isTouchDown && initialized && !autocompleted && head && handle) {
        head->transform().setPosition(handle->position());
    }
}

void IKHeadPoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                                     engine::Vec3 rawWorldPosition) {
    // Tested before the base call so that isTouchDown still tells whether a touch was being held.
    // A release during a running snap-back does not start a second one.
    if (!touchDown && isTouchDown && initialized && snapsBack() && !movingToBone) {
        movingToBone = true;
        startRoutine(snapBackAtEndOfFrame());
    }
    GuidePoint::handleTouchToggled(worldPosition, touchDown, rawWorldPosition);
}

engine::Routine IKHeadPoint::snapBackAtEndOfFrame() {
    co_await engine::endOfFrame();
    const engine::Transform* head = headBone();
    if (!head || !controlPoint) {
        // Without clearing the flag here, update() would stop following the bone and later
        // releases could not snap back.
        movingToBone = false;
        co_return;
    }
    engine::Ref<IKHeadPoint> self(this);
    movingToBoneTween = tweenControlPointTo(head->position(), kSnapBackSeconds).onComplete([self] {
        if (IKHeadPoint* point = self.get()) {
            point->movingToBone = false;
        }
    });
}

void IKHeadPoint::update() {
    if (!isTouchDown && !movingToBone && snapsBack() && initialized) {
        startRoutine(followBoneAtEndOfFrame());
    }
}

engine::Routine IKHeadPoint::followBoneAtEndOfFrame() {
    co_await engine::endOfFrame();
    syncControlPointWithBone();
}

void IKHeadPoint::describe(engine::TypeBuilder<IKHeadPoint>& type) {
    type.field("ik", &IKHeadPoint::ik)
        .field("movingToBone", &IKHeadPoint::movingToBone)
        .field("allowSnapControlPointBackToBoneOnTouchUp",
               &IKHeadPoint::allowSnapControlPointBackToBoneOnTouchUp);
    type.method("syncControlPointWithBone", &IKHeadPoint::syncControlPointWithBone);
}

}  // namespace posegame
