#pragma once
// Tween behaviour: scales `target` to this object's local scale. Main thread only.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "shell/tweens/TweenBehavior.h"

namespace posegame {

class TweenScaleTo : public TweenBehavior {
public:
    engine::Ref<engine::Transform> target;
    /// Seconds.
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;

    engine::TweenHandle getTween() override;

    static void describe(engine::TypeBuilder<TweenScaleTo>& type) {
        type.field("target", &TweenScaleTo::target)
            .field("duration", &TweenScaleTo::duration)
            .field("ease", &TweenScaleTo::ease);
    }
};

}  // namespace posegame
