#pragma once
// Camera action: when enabled, tweens the chosen paddings of the main camera's
// CameraMultiTarget to this component's values; the other sides are left alone and nothing is
// restored on disable. Placed in a level's step hierarchy. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"

namespace posegame {

class SetCameraPadding : public engine::Behaviour {
public:
    bool setLeft = false;
    bool setRight = false;
    bool setUp = false;
    bool setDown = false;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingUp = 0;
    float paddingDown = 0;
    /// Seconds.
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetCameraPadding>& type);
};

}  // namespace posegame
