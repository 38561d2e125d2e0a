/*
 * Holds the settings of a light's colour tween, which getTween() turns into a new tween at each
 * call.
 */
#pragma once
// Tween behaviour: tweens a light's colour to `color`. Main thread only.

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/tween/Ease.h"
#include "shell/tweens/TweenBehavior.h"

namespace posegame {

class TweenLightColorTo : public TweenBehavior {
public:
    // Without a light here getTween() returns an empty handle; a TweenSequence appends only active
    // ones.
    engine::Ref<engine::Light> target;
    engine::Color color = engine::Color::white();
    /// Seconds.
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;

    engine::TweenHandle getTween() override;

    // The strings are the registered field names, separate from the C++ identifiers beside them.
    static void describe(engine::TypeBuilder<TweenLightColorTo>& type) {
        type.field("target", &TweenLightColorTo::target)
            .field("color", &TweenLightColorTo::color)
            .field("duration", &TweenLightColorTo::duration)
            .field("ease", &TweenLightColorTo::ease);
    }
};

}  // namespace posegame
