/*
 * Takes an animator's playback over and steps it by the difference between successive animation
 * times. The per-frame path and advanceAnimation both scale driving time by the multiplier and end
 * in setTime, which holds the stop at the target time. Once finished is set, later calls do
 * nothing.
 */
#include "authoring/animation/ManualAnimationUpdater.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"

namespace posegame {

void ManualAnimationUpdater::start() {
    startRoutine(takeOverPlayback());
}

void ManualAnimationUpdater::update() {
    if (animateInUpdate && !finished) {
        setTime(accumnulatedTime + time().deltaTime() * timeMultipier);
    }
}

void ManualAnimationUpdater::setTime(float newTime) {
    if (finished) {
        return;
    }
    float previous = accumnulatedTime;
    // With targetTime 2 and 1.9 played, a request for 2.3 is cut to 2 and steps the animator by
    // 0.1. Landing exactly on 2 does not finish; a later request beyond it does.
    if (newTime > targetTime) {
        startRoutine(announceFinishNextFrame());
        finished = true;
        newTime = targetTime;
    }
    accumnulatedTime = newTime;
    if (engine::Animator* machine = animator.get()) {
        machine->update(newTime - previous);
    }
}

void ManualAnimationUpdater::advanceAnimation(float dt) {
    if (!finished) {
        setTime(accumnulatedTime + timeMultipier * dt);
    }
}

engine::Routine ManualAnimationUpdater::takeOverPlayback() {
    // The rate is derived only after this wait, so any driving before it uses the configured
    // multiplier.
    co_await engine::nextFrame();
    if (engine::Animator* machine = animator.get()) {
        machine->setEnabled(false);
    }
    if (duration > 0) {
        // Playing 2 seconds of animation over a duration of 4 gives a rate of 0.5.
        timeMultipier = targetTime / duration;
    } else {
        // A zero duration would make the rate infinite (or NaN for a zero target
        // time).
        engine::Log::warning("ManualAnimationUpdater on '" + name() +
                             "' has no positive duration; it keeps its time multiplier");
    }
}

engine::Routine ManualAnimationUpdater::announceFinishNextFrame() {
    co_await engine::nextFrame();
    finishListeners.invoke();
}

void ManualAnimationUpdater::describe(engine::TypeBuilder<ManualAnimationUpdater>& type) {
    using T = ManualAnimationUpdater;
    type.field("animator", &T::animator)
        .field("targetTime", &T::targetTime)
        .field("duration", &T::duration)
        .field("finishListeners", &T::finishListeners)
        .field("finished", &T::finished)
        .field("accumnulatedTime", &T::accumnulatedTime)
        .field("timeMultipier", &T::timeMultipier)
        .field("animateInUpdate", &T::animateInUpdate)
        .method("setTime", &T::setTime)
        .method("advanceAnimation", &T::advanceAnimation);
}

}  // namespace posegame
