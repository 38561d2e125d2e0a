#pragma once
// The World's scheduler of routines: owns every started routine and the queues of what
// each waits for, and resumes them in the frame phases documented in World.h.
// Main thread only.

#include "engine/routine/Routine.h"

#include <coroutine>
#include <functional>
#include <vector>

namespace engine {

class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs `routine` up to its first wait. The caller stops it when its owner ends
    /// (Behaviour does). Returns a null handle when the routine finished without waiting.
    RoutineHandle start(Routine routine);
    /// Destroys the routine and every routine it awaits; a stale handle is ignored.
    void stop(RoutineHandle handle);
    bool isRunning(RoutineHandle handle) const;
    int runningCount() const { return running_; }

    // Queues fed by the waits (Waits.h).
    void waitNextFrame(const Routine::promise_type& promise, std::coroutine_handle<> resume) {
        nextFrame_.push_back(Waiter{promise.routine, resume});
    }
    void waitEndOfFrame(const Routine::promise_type& promise, std::coroutine_handle<> resume);
    void waitFixedStep(const Routine::promise_type& promise, std::coroutine_handle<> resume);
    void waitSeconds(const Routine::promise_type& promise, std::coroutine_handle<> resume,
                     double seconds, bool realtime);
    void waitUntil(const Routine::promise_type& promise, std::coroutine_handle<> resume,
                   std::function<bool()> condition);

    /// Called by a top-level routine's final suspend; the resumer then frees it.
    void noteTopFinished() { topFinished_ = true; }

    // Called by the World's frame loop.
    /// Marks the start of a frame: next-frame waits begun from here on wait for the next one.
    void beginFrame() { nextFrameReady_ = nextFrame_.size(); }
    /// Routines waiting for the fixed step, including those that began waiting inside it.
    void resumeFixedStep();
    /// Routines waiting for the next frame, for seconds or for a condition.
    void resumeUpdate();
    void resumeEndOfFrame();

private:
    struct Slot {
        Routine::Handle top;
        uint32_t generation = 1;
        bool busy = false;
    };
    struct Waiter {
        RoutineHandle routine;
        std::coroutine_handle<> resume;
    };
    struct TimedWaiter {
        Waiter waiter;
        int frame = 0;  // frame in which the wait began; never resumed in that frame
        double until = 0;
        bool realtime = false;
    };
    struct ConditionWaiter {
        Waiter waiter;
        int frame = 0;
        std::function<bool()> condition;
    };

    struct DeferredFrame {
        Routine::Handle top;
        size_t depth;  // position in resumingSlots_ of the resumption running it
    };

    void resume(const Waiter& waiter);
    void destroyDeferredFrames();
    void finish(uint32_t slot);
    /// Resumes the first `ready` waiters of `queue`; later ones and those begun meanwhile stay.
    void resumeQueue(std::vector<Waiter>& queue, std::vector<Waiter>& scratch, size_t ready);

    const Time& time_;
    std::vector<Slot> slots_{Slot{}};  // slot 0 is the null handle
    std::vector<uint32_t> freeSlots_;
    int running_ = 0;

    std::vector<Waiter> nextFrame_, nextFrameScratch_;
    size_t nextFrameReady_ = 0;
    bool topFinished_ = false;
    std::vector<uint32_t> resumingSlots_;  // routines executing now, outermost first
    std::vector<DeferredFrame> deferredFrames_;
    std::vector<Waiter> endOfFrame_, endOfFrameScratch_;
    std::vector<Waiter> fixedStep_, fixedStepScratch_;
    std::vector<TimedWaiter> timed_, timedScratch_;
    std::vector<ConditionWaiter> conditions_, conditionsScratch_;
};

}  // namespace engine
