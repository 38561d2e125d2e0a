#pragma once
// Kit component: when it starts, finds the camera rig on `optionalCamera` (the
// main camera when empty); each frame turns that rig's Yaw by `speed` degrees
// per second of scaled time. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraMultiTarget.h"

namespace posegame {

class RotateYawConstantly : public engine::Component {
public:
    /// The rig found at start.
    engine::Ref<CameraMultiTarget> cameraMultiTarget;
    /// Degrees per second.
    float speed = 0;
    engine::Ref<engine::Camera> optionalCamera;

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<RotateYawConstantly>& type);
};

}  // namespace posegame
