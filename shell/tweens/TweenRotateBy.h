#pragma once
// Tween behaviour: turns `target` by this object's local Euler angles, about its own axes with
// localSpace or the world's otherwise, blending with other rotations running at the same time.
// Main thread only.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "shell/tweens/TweenBehavior.h"

namespace posegame {

class TweenRotateBy : public TweenBehavior {
public:
    engine::Ref<engine::Transform> target;
    /// Seconds.
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool localSpace = false;
    /// A turn by an amount counts from where the target is anyway; kept for the templates.
    bool relative = false;

    engine::TweenHandle getTween() override;

    static void describe(engine::TypeBuilder<TweenRotateBy>& type);
};

}  // namespace posegame
