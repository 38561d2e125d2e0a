#pragma once
// Tween behaviour that, despite its name, scales a UI rectangle: a looping scale to
// `position` (a 3D scale) on unscaled time. Enabling it again kills the running tween and
// starts over from the scale startPos. Main thread only.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "shell/tweens/TweenBehavior.h"

namespace posegame {

class TweenUiRotate : public TweenBehavior {
public:
    engine::Ref<engine::RectTransform> target;
    /// The scale to reach.
    engine::Vec3 position{1};
    /// The scale the target is put back to on enable.
    engine::Vec3 startPos{1};
    /// Seconds per loop, unscaled.
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    engine::LoopType loopType = engine::LoopType::Incremental;
    /// -1: endless.
    int loopCount = -1;
    /// The running tween.
    engine::Tween tweener;

    engine::TweenHandle getTween() override;
    /// Kills the running tween, puts the target's scale at startPos, then (runOnEnable)
    /// starts it.
    void onEnable() override;

    static void describe(engine::TypeBuilder<TweenUiRotate>& type);
};

}  // namespace posegame
