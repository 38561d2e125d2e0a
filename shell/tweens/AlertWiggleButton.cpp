/*
 * Builds one looping sequence of two scale tweens on the object's transform; nothing is kept to
 * stop it by.
 */
#include "shell/tweens/AlertWiggleButton.h"

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace posegame {

namespace {

constexpr float kSwellSeconds = 0.6f;
constexpr float kShrinkSeconds = 0.85f;

}  // namespace

void AlertWiggleButton::onEnable() {
    auto& tweens = world().service<engine::TweenManager>();
    tweens.sequence()
        .append(engine::tweens::scale(tweens, transform(), upperScale, kSwellSeconds))
        .append(engine::tweens::scale(tweens, transform(), 1.0f, kShrinkSeconds))
        .setLoops(-1)
        .setEase(engine::Ease::InSine);
}

}  // namespace posegame
