#pragma once
// Camera action: when enabled, tweens the main camera's field of view to `targetFieldOfView`;
// on disable with `unassignOnDisable` the tween stops and the old value returns at once.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

namespace posegame {

class SetCameraFieldOfView : public engine::Behaviour {
public:
    /// Vertical field of view in degrees.
    float targetFieldOfView = 0;
    /// Seconds.
    float duration = 0;
    engine::Ease ease = engine::kDefaultEase;
    bool unassignOnDisable = false;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<SetCameraFieldOfView>& type);

private:
    engine::Ref<engine::Camera> changed_;
    float previousFieldOfView_ = 0;
    engine::Tween tween_;
};

}  // namespace posegame
