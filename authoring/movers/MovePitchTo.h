#pragma once
// Kit component: each enabling tweens the Pitch of the camera rig on the main
// camera to `targetPitch` and keeps the tween; disabling stops it where it is.
// Main thread.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace posegame {

class MovePitchTo : public engine::Component {
public:
    /// Degrees.
    float targetPitch = 0;
    float duration = 0;
    engine::Ease ease = engine::kDefaultEase;
    /// The running tween, empty once disabled.
    engine::Tween tween;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<MovePitchTo>& type);
};

}  // namespace posegame
