#pragma once
// Camera action: while enabled, replaces the smoothing time of the main camera's framing;
// puts the old one back on disable when `unassignOnDisable`. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class CameraMultiTarget;

class SetCameraSmoothTime : public engine::Behaviour {
public:
    /// Seconds.
    float smoothTime = 0.075f;
    bool unassignOnDisable = false;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<SetCameraSmoothTime>& type);

private:
    engine::Ref<CameraMultiTarget> changed_;
    float previousSmoothTime_ = 0;
};

}  // namespace posegame
