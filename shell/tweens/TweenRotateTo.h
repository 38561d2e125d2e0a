#pragma once
// Tween behaviour: turns `target` to this object's local rotation, as a local rotation with
// localSpace, else as a world rotation to its Euler angles the shortest way. Main thread only.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "shell/tweens/TweenBehavior.h"

namespace posegame {

class TweenRotateTo : public TweenBehavior {
public:
    engine::Ref<engine::Transform> target;
    /// Seconds.
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool localSpace = false;
    bool relative = false;

    engine::TweenHandle getTween() override;

    static void describe(engine::TypeBuilder<TweenRotateTo>& type);
};

}  // namespace posegame
