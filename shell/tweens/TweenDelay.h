#pragma once
// A tween behaviour without a tween: in a TweenSequence it stands for a pause of `duration`
// seconds; alone it does nothing. Main thread only.

#include "shell/tweens/TweenBehavior.h"

namespace posegame {

class TweenDelay : public TweenBehavior {
public:
    /// Seconds of the pause.
    float duration = 0;

    engine::TweenHandle getTween() override { return {}; }

    static void describe(engine::TypeBuilder<TweenDelay>& type) {
        type.field("duration", &TweenDelay::duration);
    }
};

}  // namespace posegame
