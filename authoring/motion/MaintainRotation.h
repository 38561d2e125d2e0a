#pragma once
// Kit component: after all per-frame work of each frame, sets its object's
// world rotation to the Euler angles `rotation` (converted on each enabling).
// Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class MaintainRotation : public engine::Component {
public:
    /// Euler degrees.
    engine::Vec3 rotation{0};
    engine::Quat rotationQuaternion = engine::math::kIdentity;

    void onEnable() override;
    void lateUpdate() override;

    static void describe(engine::TypeBuilder<MaintainRotation>& type);
};

}  // namespace posegame
