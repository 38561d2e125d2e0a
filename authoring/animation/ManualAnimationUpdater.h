#pragma once
// Kit component: plays the first `targetTime` seconds of a state machine over
// `duration` seconds of driving time, driven each frame (`animateInUpdate`) or
// by advanceAnimation from scene events, and tells `finishListeners` one frame
// after the end is reached. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class ManualAnimationUpdater : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    /// Seconds of animation to play.
    float targetTime = 0;
    /// Seconds of driving time over which they are played.
    float duration = 0;
    engine::Event<> finishListeners;
    bool finished = false;
    /// Seconds of animation played so far.
    float accumnulatedTime = 0;
    /// Seconds of animation per second of driving time; targetTime / duration
    /// after start.
    float timeMultipier = 1;
    bool animateInUpdate = false;

    void start() override;
    void update() override;

    /// Poses the animation at `newTime` seconds (at most targetTime); nothing
    /// once finished.
    void setTime(float newTime);
    /// Drives the animation by `dt` seconds of driving time.
    void advanceAnimation(float dt);

    static void describe(engine::TypeBuilder<ManualAnimationUpdater>& type);

private:
    engine::Routine takeOverPlayback();
    engine::Routine announceFinishNextFrame();
};

}  // namespace posegame
