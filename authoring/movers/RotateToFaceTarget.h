#pragma once
// Kit component: turns `rotatedObject` to face `targetToFace` (look rotation
// along the direction between them, world up, then `offset`): tweened on each
// enabling and, with `rotateConstantlyInUpdate`, set at once each frame. A
// missing reference is warned once per enabling and nothing turns. Main
// thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/input/FlagsVector3.h"

namespace posegame {

class RotateToFaceTarget : public engine::Component {
public:
    engine::Ref<engine::Transform> targetToFace;
    engine::Ref<engine::Transform> rotatedObject;
    float duration = 0.5f;
    bool rotateConstantlyInUpdate = false;
    /// Euler degrees applied after the look rotation.
    engine::Vec3 offset{0};
    /// The rotation of `offset`, as last computed.
    engine::Quat offsetQuaternion = engine::math::kIdentity;
    /// World axes left out of the direction (y set: turns about the vertical
    /// only).
    FlagsVector3 ignoreAxis;

    void onEnable() override;
    void update() override;
    /// The facing rotation now; both references must be set.
    engine::Quat facingRotation();

    static void describe(engine::TypeBuilder<RotateToFaceTarget>& type);

private:
    /// Both references are set; a missing one is warned unless `warned` says it was.
    bool bothTargets(bool& warned);

    bool warned_ = false;
};

}  // namespace posegame
