#pragma once
// Camera action: while enabled, replaces the speed limits of the main camera's framing
// smoothing; puts the old limits back on disable when `unassignOnDisable`. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class CameraMultiTarget;

class SetCameraDampingSpeed : public engine::Behaviour {
public:
    /// World units per second and degrees per second.
    float maxPositionDampSpeed = engine::math::kInfinity;
    float maxRotationDampSpeed = engine::math::kInfinity;
    bool unassignOnDisable = false;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<SetCameraDampingSpeed>& type);

private:
    engine::Ref<CameraMultiTarget> changed_;
    float previousPositionSpeed_ = 0;
    float previousRotationSpeed_ = 0;
};

}  // namespace posegame
