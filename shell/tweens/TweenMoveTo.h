#pragma once
// Tween behaviour: moves `target` to this object's position (its local position with
// localSpace). Main thread only.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "shell/tweens/TweenBehavior.h"

namespace posegame {

class TweenMoveTo : public TweenBehavior {
public:
    engine::Ref<engine::Transform> target;
    /// Seconds.
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool localSpace = false;
    bool relative = false;

    engine::TweenHandle getTween() override;

    static void describe(engine::TypeBuilder<TweenMoveTo>& type);
};

}  // namespace posegame
