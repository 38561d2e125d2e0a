/*
 * Turns an object by blending between rotations captured at start. setBlendShapeValue stores a
 * signed ratio and resets the object, then lateUpdate consumes that ratio and applies the turn on
 * top of whatever rotation the object has by then.
 */
#include "gameplay/guidepoints/TransformGuideLine.h"

namespace posegame {

namespace {

engine::Quat localRotationOf(const engine::Ref<engine::Transform>& transform) {
    const engine::Transform* target = transform.get();
    // Without a transform the result is the identity rotation, so a side with no target turns
    // towards identity.
    return target ? target->localRotation() : engine::Quat(1, 0, 0, 0);
}

}  // namespace

void TransformGuideLine::start() {
    BlendShapeGuideLine::start();
    // Captured once: later changes to the target transforms have no effect.
    originalRotation = localRotationOf(movedObject);
    positiveRotation = localRotationOf(positiveLocalTransform);
    negativeRotation = localRotationOf(negativeLocalTransform);
    readBothSidesEveryFrame();
}

void TransformGuideLine::setBlendShapeValue(int index, float r) {
    updatedRatio = sideRatio(index, r);
    if (engine::Transform* moved = movedObject.get()) {
        moved->setLocalRotation(originalRotation);
    }
}

void TransformGuideLine::lateUpdate() {
    engine::Transform* moved = movedObject.get();
    engine::Quat turned(1, 0, 0, 0);
    if (updatedRatio > 0) {
        turned = glm::slerp(originalRotation, positiveRotation, updatedRatio);
        updatedRatio = 0;
    } else if (updatedRatio < 0) {
        turned = glm::slerp(originalRotation, negativeRotation, -updatedRatio);
        // Cleared after use, so a frame without a new write applies no further turn.
        updatedRatio = 0;
    }
    if (moved && turned != engine::Quat(1, 0, 0, 0)) {
        // Removing the start rotation keeps any animated offset. About one axis, with start 30,
        // turned 60 and an animated 40 degrees, the result is 40 - 30 + 60 = 70.
        moved->setLocalRotation(moved->localRotation() * glm::inverse(originalRotation) * turned);
    }
}

void TransformGuideLine::describe(engine::TypeBuilder<TransformGuideLine>& type) {
    type.field("movedObject", &TransformGuideLine::movedObject)
        .field("positiveLocalTransform", &TransformGuideLine::positiveLocalTransform)
        .field("negativeLocalTransform", &TransformGuideLine::negativeLocalTransform)
        .field("originalRotation", &TransformGuideLine::originalRotation)
        .field("positiveRotation", &TransformGuideLine::positiveRotation)
        .field("negativeRotation", &TransformGuideLine::negativeRotation)
        .field("updatedRatio", &TransformGuideLine::updatedRatio);
}

}  // namespace posegame
