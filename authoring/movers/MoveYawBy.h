#pragma once
// Kit component: each enabling finds the camera rig on the main camera and,
// unless `moveBy` is 0, tweens its Yaw by `moveBy`; moveYawBy turns that rig at
// once. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "gameplay/camera/CameraMultiTarget.h"

namespace posegame {

class MoveYawBy : public engine::Component {
public:
    /// Degrees.
    float moveBy = 0;
    float duration = 0;
    engine::Ease ease = engine::kDefaultEase;
    /// The rig found at the last enabling.
    engine::Ref<CameraMultiTarget> cameraTarget;

    void onEnable() override;
    /// Adds `amount` degrees to the rig's Yaw at once.
    void moveYawBy(float amount);

    static void describe(engine::TypeBuilder<MoveYawBy>& type);
};

}  // namespace posegame
