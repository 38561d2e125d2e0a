#pragma once
// A guide line that turns an object instead of setting weights: the positive side turns
// `movedObject` from its start rotation towards the rotation of `positiveLocalTransform`, the
// negative side towards `negativeLocalTransform`'s (local rotations, taken at start). Reads
// the control point every frame; the rotation is applied after animation. Only the last side
// written in a frame counts, so lines turning both ways are `centered`. Main thread.

#include "engine/core/Math.h"
#include "gameplay/guidepoints/BlendShapeGuideLine.h"

namespace posegame {

class TransformGuideLine : public BlendShapeGuideLine {
public:
    engine::Ref<engine::Transform> movedObject;
    engine::Ref<engine::Transform> positiveLocalTransform;
    engine::Ref<engine::Transform> negativeLocalTransform;
    engine::Quat originalRotation{1, 0, 0, 0};
    engine::Quat positiveRotation{1, 0, 0, 0};
    engine::Quat negativeRotation{1, 0, 0, 0};
    /// The side's ratio written this frame: positive > 0, negative < 0.
    float updatedRatio = 0;

    void start() override;
    /// Stores the ratio of the side and puts the object back to its start rotation.
    void setBlendShapeValue(int index, float r) override;
    /// After animation: turns the object to the ratio's rotation.
    void lateUpdate() override;

    static void describe(engine::TypeBuilder<TransformGuideLine>& type);
};

}  // namespace posegame
