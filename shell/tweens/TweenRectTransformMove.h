#pragma once
// Tween behaviour: moves a UI rectangle, by its anchored position to `position`'s x and y
// with `anchor`, else its world position to `position`. Main thread only.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "shell/tweens/TweenBehavior.h"

namespace posegame {

class TweenRectTransformMove : public TweenBehavior {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Vec3 position{0};
    /// Seconds.
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool relative = false;
    bool anchor = false;

    engine::TweenHandle getTween() override;

    static void describe(engine::TypeBuilder<TweenRectTransformMove>& type);
};

}  // namespace posegame
