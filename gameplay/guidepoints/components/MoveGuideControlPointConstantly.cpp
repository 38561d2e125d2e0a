/*
 * Adds a frame-time share of a constant velocity to the control point's world position in each
 * update, unless a touch holds it back.
 */
#include "gameplay/guidepoints/components/MoveGuideControlPointConstantly.h"

#include "engine/core/Time.h"

namespace posegame {

void MoveGuideControlPointConstantly::update() {
    const GuidePoint* point = guidePoint.get();
    engine::Transform* handle = point ? point->controlPoint.get() : nullptr;
    // A touch pauses the drift only when avoidMovingIfTouchDown is set; otherwise the drift adds
    // to the drag.
    if (!handle || (point->isTouchDown && avoidMovingIfTouchDown)) {
        return;
    }
    // Scaling by frame time keeps the speed independent of frame rate: 2 units per second over a
    // 0.02 s frame moves 0.04 units.
    handle->setPosition(handle->position() + moveDelta * time().deltaTime());
}

void MoveGuideControlPointConstantly::describe(
    engine::TypeBuilder<MoveGuideControlPointConstantly>& type) {
    type.field("guidePoint", &MoveGuideControlPointConstantly::guidePoint)
        .field("moveDelta", &MoveGuideControlPointConstantly::moveDelta)
        .field("avoidMovingIfTouchDown", &MoveGuideControlPointConstantly::avoidMovingIfTouchDown);
}

}  // namespace posegame
