#pragma once
// The transformer of a straight track: positions and rotations stay as they are; tangent and
// normal are the configured forward and right. Main thread.

#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/generators/OrientationTransformer.h"

namespace posegame {

class IdentitiyOrientationTransformer : public OrientationTransformer {
public:
    engine::Vec3 right = engine::math::kRight;
    engine::Vec3 forward = engine::math::kForward;

    engine::Vec3 transformPosition(engine::Vec3 position) override { return position; }
    engine::Vec3 getTangent(engine::Vec3) override { return forward; }
    engine::Vec3 getNormal(engine::Vec3) override { return right; }
    engine::Quat transformRotation(engine::Vec3, engine::Quat rotation) override {
        return rotation;
    }
    float getDistance(engine::Vec3 position) override { return position.z; }
    engine::Vec3 getNormalAtDistance(float) override { return right; }
    engine::Vec3 getTangentAtDistance(float) override { return forward; }
    engine::Vec3 getPositionAtDistance(float distance) override { return {0, 0, distance}; }
    /// Within kAffinityDistance in x of this object's world position.
    bool isWithinAffinity(engine::Vec3 position) override;

    static void describe(engine::TypeBuilder<IdentitiyOrientationTransformer>& type) {
        type.field("right", &IdentitiyOrientationTransformer::right)
            .field("forward", &IdentitiyOrientationTransformer::forward);
    }
};

}  // namespace posegame
