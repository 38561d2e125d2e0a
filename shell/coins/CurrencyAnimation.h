#pragma once
// Flies coin images from one place to another: each a copy of an inactive template coin that
// fades in, travels along an eased arc (optionally fading or shrinking on the way) and is
// destroyed on arrival. Lives in a screen template; main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace posegame {

class CurrencyAnimation : public engine::Behaviour {
public:
    /// Seconds of each coin's fade-in.
    static constexpr float kFadeInDuration = 0.25f;

    /// The template coin (inactive); copies are made under its parent.
    engine::Ref<engine::Image> currencyEffectImage;
    /// The easing of the vertical travel.
    engine::Ease ease = engine::Ease::InOutBack;
    /// How much of the vertical travel follows `ease` (the rest is linear), drawn per coin.
    float easeScaleMin = 1;
    float easeScaleMax = 1;
    /// Seconds of the travel, stretched per coin by a factor in [0.75, 1.5].
    float duration = 1.5f;
    bool fadeout = false;
    bool scaleout = true;

    /// One coin from `from`'s position to `to`'s (read as the travel starts).
    void animateCurrencyInstance(const engine::Transform& from, const engine::Transform& to);
    /// `count` coins at once.
    void animateCurrency(const engine::Transform& from, const engine::Transform& to, int count);

    /// An active copy of the inactive coin `coinTemplate` at world `position` under the
    /// template's parent, scaled by a factor in [0.75, 1.25], its image fading in over 0.25 s.
    static engine::SceneObject& spawnCoin(const engine::SceneObject& coinTemplate,
                                          engine::Vec3 position);

    static void describe(engine::TypeBuilder<CurrencyAnimation>& type);

private:
    void fadeOrShrink(engine::Image& coin);
};

}  // namespace posegame
