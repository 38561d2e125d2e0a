#pragma once
// Camera action: while enabled, the main camera's framing moves at `updateType` (each frame,
// each physics step or at the end of each frame); the old choice returns on disable when
// `restoreOnDisable`. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "gameplay/camera/CameraMultiTarget.h"

namespace posegame {

class SetCameraTargetUpdateType : public engine::Behaviour {
public:
    CameraMultiTarget::UpdateType updateType = CameraMultiTarget::UpdateType::Update;
    bool restoreOnDisable = true;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<SetCameraTargetUpdateType>& type);

private:
    engine::Ref<CameraMultiTarget> changed_;
    CameraMultiTarget::UpdateType previous_ = CameraMultiTarget::UpdateType::Update;
};

}  // namespace posegame
