#pragma once
// Tween behaviour: a looping move of a UI rectangle, by its anchored position with `anchor`,
// else its world position, to `position`. Enabling it again kills the running move and starts
// over from startPos. Main thread only.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "shell/tweens/TweenBehavior.h"

namespace posegame {

class TweenUiMove : public TweenBehavior {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Vec3 position{0};
    /// Where the target is put back on enable (anchored position, or local position).
    engine::Vec3 startPos{0};
    /// Seconds per loop.
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    engine::LoopType loopType = engine::LoopType::Incremental;
    /// -1: endless.
    int loopCount = -1;
    /// The running move.
    engine::Tween tweener;
    /// Not used by the move; kept for the templates.
    bool relative = false;
    bool anchor = false;

    engine::TweenHandle getTween() override;
    /// Kills the running move, puts the target at startPos, then (runOnEnable) moves it.
    void onEnable() override;

    static void describe(engine::TypeBuilder<TweenUiMove>& type);
};

}  // namespace posegame
