#pragma once
// The World's scheduler of routines: owns every started routine and the lists of what each
// waits for, and resumes them in the frame phases documented in World.h.
// Main thread only.

#include "engine/routine/Routine.h"
#include "engine/routine/WaitRing.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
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

    /// The scheduler running routine code right now: the waits (Waits.h) and the frames of
    /// routines reach it through this; null outside routine code.
    static RoutineScheduler* active() { return active_; }

    // Called by the waits (Waits.h) from the routine frame `frame` as it suspends.
    void waitNextFrame(Routine::Handle frame) {
        frame.promise().waitTicket = ticket(nextFrame_.push(Waiter{frame}), kNextFrame);
    }
    void waitEndOfFrame(Routine::Handle frame) {
        frame.promise().waitTicket = ticket(endOfFrame_.push(Waiter{frame}), kEndOfFrame);
    }
    void waitFixedStep(Routine::Handle frame) {
        frame.promise().waitTicket = ticket(fixedStep_.push(Waiter{frame}), kFixedStep);
    }
    void waitSeconds(Routine::Handle frame, double seconds, bool realtime);
    void waitUntil(Routine::Handle frame, std::function<bool()> condition);

    // Called by the frames of routines (Routine.cpp).
    /// The top-level routine `top` ran to its end: it leaves its slot now and its frame goes
    /// once the round of resumptions running it is over.
    void noteTopFinished(Routine::Handle top) noexcept;
    /// Keeps the exception a routine ended with until whoever awaited it takes it.
    void keepException(std::exception_ptr exception) { exception_ = std::move(exception); }
    std::exception_ptr takeException() { return std::exchange(exception_, nullptr); }
    /// Strikes `frame`, which is being destroyed, out of the list it waits in, if any.
    void forgetWait(Routine::Handle frame);

    // Called by the World's frame loop.
    /// Marks the start of a frame: next-frame waits begun from here on wait for the next one.
    void beginFrame() { nextFrameReady_ = nextFrame_.tail(); }
    /// Routines waiting for the fixed step, including those that began waiting inside it.
    void resumeFixedStep();
    /// Routines waiting for the next frame, for seconds or for a condition.
    void resumeUpdate();
    void resumeEndOfFrame();

private:
    // A wait ticket names the list in its low 3 bits and the entry's sequence number above.
    enum WaitList : uint32_t {
        kNotWaiting,
        kNextFrame,
        kEndOfFrame,
        kFixedStep,
        kTimed,
        kCondition
    };
    static uint32_t ticket(uint32_t sequence, WaitList list) { return sequence << 3 | list; }

    struct Slot {
        Routine::Handle top;
        uint32_t generation = 1;
        bool busy = false;
    };
    struct Waiter {
        Routine::Handle frame;
    };
    static_assert(WaitRing<Waiter>::kSequenceBits + 3 == 32);
    /// A routine that left its slot while its frames still ran (it stopped or ended itself).
    struct Retired {
        Routine::Handle top;
        std::exception_ptr exception;  // what it ended with, logged once it is destroyed
    };
    struct TimedWaiter {
        Routine::Handle frame;
        int frameBegun = 0;  // never resumed in the frame in which the wait began
        bool realtime = false;
        double until = 0;
    };
    struct ConditionWaiter {
        Routine::Handle frame;
        int frameBegun = 0;
        std::function<bool()> condition;
    };
    /// Makes this the active scheduler for its lifetime.
    class ActiveScope {
    public:
        explicit ActiveScope(RoutineScheduler* scheduler) : previous_(active_) {
            active_ = scheduler;
        }
        ~ActiveScope() { active_ = previous_; }
        ActiveScope(const ActiveScope&) = delete;
        ActiveScope& operator=(const ActiveScope&) = delete;

    private:
        RoutineScheduler* previous_;
    };

    /// Destroys the frames of routines that have ended or been stopped, once they no longer
    /// execute; called after every round of resumptions.
    void destroyRetired();
    /// Frees the slot of a running routine and hands back its top frame.
    Routine::Handle release(uint32_t routine);
    /// Whether the chain under `top` is running code now: its innermost frame has not ended
    /// and waits nowhere.
    bool isExecuting(Routine::Handle top);
    /// The list entry `frame` is queued in, or null when it waits nowhere.
    Routine::Handle* queuedEntry(Routine::Handle frame);
    /// Resumes the waiters of `ring` queued before sequence `end`; later ones stay.
    void resumeUntil(WaitRing<Waiter>& ring, uint32_t end);
    void resumeTimed();
    void resumeConditions();

    static inline RoutineScheduler* active_ = nullptr;

    const Time& time_;
    std::vector<Slot> slots_{Slot{}};  // slot 0 is the null handle
    std::vector<uint32_t> freeSlots_;
    int running_ = 0;
    std::exception_ptr exception_;
    std::vector<Retired> retired_;
    std::vector<Retired> retiredScratch_;
    bool destroyingRetired_ = false;

    WaitRing<Waiter> nextFrame_;
    uint32_t nextFrameReady_ = 0;
    WaitRing<Waiter> endOfFrame_;
    WaitRing<Waiter> fixedStep_;
    WaitRing<TimedWaiter> timed_;
    WaitRing<ConditionWaiter> conditions_;
};

}  // namespace engine
