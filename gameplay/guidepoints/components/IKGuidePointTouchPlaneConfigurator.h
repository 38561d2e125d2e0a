#pragma once
// Tool step for IK levels: places each IK guide point below it on its effector's bone in a
// source pose and turns it (and so the plane its handle is dragged in) to face the same bone
// in a target pose. Run by the level tools through generate(), never while playing.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/guidepoints/IKBoneOrientationCache.h"
#include "shell/generators/Generator.h"

namespace posegame {

class IKGuidePoint;

class IKGuidePointTouchPlaneConfigurator : public Generator {
public:
    engine::Ref<IKBoneOrientationCache> sourcePose;
    engine::Ref<IKBoneOrientationCache> targetPose;
    /// Euler degrees applied after the turn towards the target.
    engine::Vec3 angleOffset{0};

    /// Orients every active IK guide point below (depth 5). A missing pose or snapshot is
    /// logged as an error and that point is left as it is.
    void generate() override;

    static void describe(engine::TypeBuilder<IKGuidePointTouchPlaneConfigurator>& type);

private:
    void orient(IKGuidePoint& point);
};

}  // namespace posegame
