/*
 * Drives an object from the ratio that a blend-shape line would otherwise turn into weights. The
 * base class's update runs first, setBlendShapeValue keeps the latest ratio in updatedRatio, and
 * moveObject then turns that ratio into a world position.
 */
#include "gameplay/guidepoints/TransformPositionGuideLine.h"

#include <algorithm>

namespace posegame {

void TransformPositionGuideLine::start() {
    BlendShapeGuideLine::start();
    readBothSidesEveryFrame();
    if (const engine::Transform* target = targetTransform.get()) {
        // The x is taken in this line's local space, the same space in which moveObject places its
        // point.
        targetX = transform().inverseTransformPoint(target->position()).x;
    }
}

void TransformPositionGuideLine::update() {
    BlendShapeGuideLine::update();
    // Runs after the base update so that a ratio stored during that update moves the object in the
    // same frame.
    moveObject();
}

void TransformPositionGuideLine::setBlendShapeValue(int index, float r) {
    // The ratio is stored and not passed on to the base class, so no weight is set from here.
    updatedRatio = sideRatio(index, r);
}

void TransformPositionGuideLine::moveObject() {
    engine::Transform* moved = movedObject.get();
    if (!moved) {
        return;
    }
    engine::Vec3 current = moved->position();
    // The ratio spans local x from -0.5 to 0.5: a ratio of 1 gives 0.5, and -0.5 gives -0.25. The
    // line's own transform then supplies its world place, direction and length.
    engine::Vec3 target = transform().transformPoint({updatedRatio * 0.5f, 0, 0});
    if (ignoreAxisX) {
        target.x = current.x;
    }
    if (ignoreAxisY) {
        target.y = current.y;
    }
    if (ignoreAxisZ) {
        target.z = current.z;
    }
    if (smoothLerp > 0) {
        // With smoothLerp 0.75, current x 4 and target x 0, the new x is 3, so a quarter of the
        // way is covered in this update. At 1 the object stays put. An ignored axis already equals
        // current, so its difference is zero and smoothing leaves it alone.
        target += (current - target) * std::clamp(smoothLerp, 0.0f, 1.0f);
    }
    moved->setPosition(target);
}

void TransformPositionGuideLine::describe(engine::TypeBuilder<TransformPositionGuideLine>& type) {
    using L = TransformPositionGuideLine;
    type.field("movedObject", &L::movedObject)
        .field("updatedRatio", &L::updatedRatio)
        .field("ignoreAxisX", &L::ignoreAxisX)
        .field("ignoreAxisY", &L::ignoreAxisY)
        .field("ignoreAxisZ", &L::ignoreAxisZ)
        .field("smoothLerp", &L::smoothLerp)
        .field("targetTransform", &L::targetTransform);
}

}  // namespace posegame
