#pragma once
// The World's scheduler of routines: owns every started routine and the queues of what
// each waits for, and resumes them in the frame phases documented in World.h.
// Main thread only.

#include "engine/core/Object.h"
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

    /// Runs `routine` up to its first wait; `owner` is the object whose end stops it.
    /// Returns a null handle when the routine finished without waiting.
    RoutineHandle start(Routine routine, ObjectId owner);
    /// Destroys the routine and every routine it awaits; a stale handle is ignored.
    void stop(RoutineHandle handle);
    bool isRunning(RoutineHandle handle) const;
    int runningCount() const { return running_; }

    // Queues fed by the waits (Waits.h).
    void waitNextFrame(const Routine::promise_type& promise, std::coroutine_handle<> resume);
    void waitEndOfFrame(const Routine::promise_type& promise, std::coroutine_handle<> resume);
    void waitFixedStep(const Routine::promise_type& promise, std::coroutine_handle<> resume);
    void waitSeconds(const Routine::promise_type& promise, std::coroutine_handle<> resume,
                     double seconds, bool realtime);
    void waitUntil(const Routine::promise_type& promise, std::coroutine_handle<> resume,
                   std::function<bool()> condition);

    // Called by the World's frame loop.
    void resumeFixedStep();
    /// Routines waiting for the next frame, for seconds or for a condition.
    void resumeUpdate();
    void resumeEndOfFrame();

private:
    struct Slot {
        Routine::Handle top;
        ObjectId owner;
        uint32_t generation = 1;
        bool busy = false;
    };
    struct Waiter {
        RoutineHandle routine;
        std::coroutine_handle<> resume;
        int frame = 0;  // frame in which the wait began; never resumed in that frame
    };
    struct TimedWaiter {
        Waiter waiter;
        double until = 0;
        bool realtime = false;
    };
    struct ConditionWaiter {
        Waiter waiter;
        std::function<bool()> condition;
    };

    Waiter makeWaiter(const Routine::promise_type& promise, std::coroutine_handle<> resume) const;
    void resume(const Waiter& waiter);
    void finish(uint32_t slot);
    void resumeQueue(std::vector<Waiter>& queue, std::vector<Waiter>& scratch);

    const Time& time_;
    std::vector<Slot> slots_{Slot{}};  // slot 0 is the null handle
    std::vector<uint32_t> freeSlots_;
    int running_ = 0;

    std::vector<Waiter> nextFrame_, nextFrameScratch_;
    std::vector<Waiter> endOfFrame_, endOfFrameScratch_;
    std::vector<Waiter> fixedStep_, fixedStepScratch_;
    std::vector<TimedWaiter> timed_, timedScratch_;
    std::vector<ConditionWaiter> conditions_, conditionsScratch_;
};

}  // namespace engine
