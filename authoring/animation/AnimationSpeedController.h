#pragma once
// Kit component: holds a state machine's playback speed at `currentSpeed`,
// within [minSpeed, maxSpeed], changed by addSpeed from scene events and by
// `changeSpeedOverTimeAtRate` per second each frame. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class AnimationSpeedController : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    float minSpeed = 0;
    float maxSpeed = 1;
    /// Speed change per second of game time; 0 keeps the speed.
    float changeSpeedOverTimeAtRate = 0;
    float currentSpeed = 0;

    void onEnable() override;
    void update() override;

    /// Adds `by` to the speed, clamped to [minSpeed, maxSpeed] (the maximum
    /// wins).
    void addSpeed(float by);

    static void describe(engine::TypeBuilder<AnimationSpeedController>& type);

private:
    void applySpeed();
};

}  // namespace posegame
