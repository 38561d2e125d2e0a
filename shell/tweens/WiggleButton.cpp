/*
 * Pulses the object's scale without end, restarting from the scale stored by awake(), which
 * therefore has to run before the first pulse.
 */
#include "shell/tweens/WiggleButton.h"

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "shell/utils/RandomUtils.h"

namespace posegame {

void WiggleButton::awake() {
    // One axis stands for all three, so the object is expected to have a uniform scale.
    originalScale = transform().localScale().x;
}

void WiggleButton::wiggleButton() {
    killExistingTween();
    engine::Transform& own = transform();
    own.setLocalScale(engine::Vec3(originalScale));
    auto& tweens = world().service<engine::TweenManager>();
    // The random times are drawn once per start, so the loops repeat them; one swell and return
    // lasts 1.45 to 1.8 seconds.
    tween = tweens.sequence()
                .append(engine::tweens::scale(tweens, own, originalScale * wiggleScale,
                                              RandomUtils::getRange(0.6f, 0.8f)))
                .append(engine::tweens::scale(tweens, own, originalScale,
                                              RandomUtils::getRange(0.85f, 1.0f)))
                .setLoops(-1)
                .setEase(engine::Ease::InSine);
}

void WiggleButton::killExistingTween() {
    tween.kill();
}

}  // namespace posegame
