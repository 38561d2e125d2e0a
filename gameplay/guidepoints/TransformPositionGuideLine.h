#pragma once
// A guide line that moves an object along itself instead of setting weights: each frame
// `movedObject` goes to the line's point at the ratio written (keeping its own coordinate on
// each ignored world axis), smoothed by `smoothLerp`. With `targetTransform` the target is
// that transform's place on the line. Reads the control point every frame. Main thread.

#include "gameplay/guidepoints/BlendShapeGuideLine.h"

namespace posegame {

class TransformPositionGuideLine : public BlendShapeGuideLine {
public:
    engine::Ref<engine::Transform> movedObject;
    /// The side's ratio written this frame: positive > 0, negative < 0.
    float updatedRatio = 0;
    bool ignoreAxisX = false;
    bool ignoreAxisY = false;
    bool ignoreAxisZ = false;
    /// 0: the object jumps to the target; up to 1: that share of its distance remains.
    float smoothLerp = 0;
    engine::Ref<engine::Transform> targetTransform;

    void start() override;
    /// The line's update, then the moved object follows.
    void update() override;
    void setBlendShapeValue(int index, float r) override;

    static void describe(engine::TypeBuilder<TransformPositionGuideLine>& type);

private:
    void moveObject();
};

}  // namespace posegame
