#pragma once
// Tween behaviour: fades a graphic's alpha to endValue, or with `from` from endValue to the
// alpha it has. Main thread only.

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "shell/tweens/TweenBehavior.h"

namespace posegame {

class TweenUIFadeIn : public TweenBehavior {
public:
    engine::Ref<engine::Graphic> graphic;
    /// Seconds.
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    /// Alpha 0..1.
    float endValue = 0;
    bool from = false;

    engine::TweenHandle getTween() override;

    static void describe(engine::TypeBuilder<TweenUIFadeIn>& type) {
        type.field("graphic", &TweenUIFadeIn::graphic)
            .field("duration", &TweenUIFadeIn::duration)
            .field("ease", &TweenUIFadeIn::ease)
            .field("endValue", &TweenUIFadeIn::endValue)
            .field("from", &TweenUIFadeIn::from);
    }
};

}  // namespace posegame
