#pragma once
// What a routine can wait for: `co_await nextFrame()`, `endOfFrame()`, `fixedStep()`,
// `seconds(s)` (scaled game time), `realtimeSeconds(s)`, `until(condition)`.
// Next-frame, timed and condition waits begun in one frame never end in that same frame;
// an end-of-frame wait begun before the end of a frame ends at the end of that frame.

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

#include <functional>

namespace engine {

namespace detail {

// The most common wait gets its own awaiter so that it inlines to a queue push.
struct NextFrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        RoutineScheduler::active()->waitNextFrame(routine);
    }
    void await_resume() const noexcept {}
};

enum class WaitKind { EndOfFrame, FixedStep, Seconds, RealtimeSeconds };

struct SimpleWait {
    WaitKind kind;
    double seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        RoutineScheduler& scheduler = *RoutineScheduler::active();
        switch (kind) {
            case WaitKind::EndOfFrame:
                scheduler.waitEndOfFrame(routine);
                break;
            case WaitKind::FixedStep:
                scheduler.waitFixedStep(routine);
                break;
            case WaitKind::Seconds:
                scheduler.waitSeconds(routine, seconds, false);
                break;
            case WaitKind::RealtimeSeconds:
                scheduler.waitSeconds(routine, seconds, true);
                break;
        }
    }
    void await_resume() const noexcept {}
};

struct ConditionWait {
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) {
        RoutineScheduler::active()->waitUntil(routine, std::move(condition));
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

/// Resumes in the next frame, after the updates.
inline detail::NextFrameWait nextFrame() {
    return {};
}
/// Resumes at the end of this frame, after rendering (from inside an end-of-frame
/// resumption: at the end of the next frame). Two in a row take two frames.
inline detail::SimpleWait endOfFrame() {
    return {detail::WaitKind::EndOfFrame};
}
/// Resumes after the next fixed physics step.
inline detail::SimpleWait fixedStep() {
    return {detail::WaitKind::FixedStep};
}
/// Resumes once `s` seconds of scaled game time have passed (at the earliest next frame).
inline detail::SimpleWait seconds(double s) {
    return {detail::WaitKind::Seconds, s};
}
/// Like seconds, in unscaled time: it runs on at time scale 0.
inline detail::SimpleWait realtimeSeconds(double s) {
    return {detail::WaitKind::RealtimeSeconds, s};
}
/// Resumes in the first frame after this one in which `condition` holds; checked once a
/// frame after the updates. The condition must not capture anything that dies before it.
inline detail::ConditionWait until(std::function<bool()> condition) {
    return {std::move(condition)};
}

}  // namespace engine
