#pragma once
// Kit component: each enabling tweens the Yaw of the camera rig on the main
// camera to `targetYaw` and keeps the tween; disabling stops it where it is.
// Main thread.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace posegame {

class MoveYawTo : public engine::Component {
public:
    /// Degrees.
    float targetYaw = 0;
    float duration = 0;
    engine::Ease ease = engine::kDefaultEase;
    /// The running tween, empty once disabled.
    engine::Tween tween;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<MoveYawTo>& type);
};

}  // namespace posegame
