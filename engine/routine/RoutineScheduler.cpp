#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace engine {

namespace {

constexpr uint32_t kPrefetchAhead = 8;

void logRoutineException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Log::error(fmt::format("Routine stopped by an exception: {}", error.what()));
    } catch (...) {
        Log::error("Routine stopped by an unknown exception");
    }
}

}  // namespace

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
    ActiveScope scope(this);
    for (uint32_t i = 1; i < slots_.size(); ++i) {
        if (slots_[i].busy) {
            slots_[i].top.destroy();
        }
    }
    for (const Retired& retired : retired_) {
        retired.top.destroy();
    }
}

RoutineHandle RoutineScheduler::start(Routine routine) {
    Routine::Handle top = routine.release();
    if (!top) {
        return {};
    }
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& entry = slots_[slot];
    entry.top = top;
    entry.busy = true;
    ++running_;
    RoutineHandle handle{slot, entry.generation};
    top.promise().routine = slot;
    ActiveScope scope(this);
    top.resume();
    destroyRetired();
    return isRunning(handle) ? handle : RoutineHandle{};
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return handle.slot != 0 && handle.slot < slots_.size() && slots_[handle.slot].busy &&
           slots_[handle.slot].generation == handle.generation;
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (!isRunning(handle)) {
        return;
    }
    ActiveScope scope(this);
    Routine::Handle top = release(handle.slot);
    // A routine stopped from inside its own chain (it deactivated its own object, say) is
    // still executing: its frames go once it has suspended.
    if (isExecuting(top)) {
        retired_.push_back(Retired{top, nullptr});
    } else {
        top.destroy();
    }
}

Routine::Handle RoutineScheduler::release(uint32_t routine) {
    Slot& entry = slots_[routine];
    Routine::Handle top = entry.top;
    entry.top = {};
    entry.busy = false;
    ++entry.generation;  // every handle to this routine is now stale
    freeSlots_.push_back(routine);
    --running_;
    return top;
}

bool RoutineScheduler::isExecuting(Routine::Handle top) {
    Routine::Handle innermost = top;
    while (innermost.promise().child) {
        innermost = innermost.promise().child;
    }
    return !innermost.done() && !queuedEntry(innermost);
}

Routine::Handle* RoutineScheduler::queuedEntry(Routine::Handle frame) {
    // A ticket outlives its wait: the entry it names may have been taken out meanwhile.
    auto find = [frame](auto& ring, uint32_t sequence) -> Routine::Handle* {
        return ring.holds(sequence, frame) ? &ring.at(sequence).frame : nullptr;
    };
    uint32_t waitTicket = frame.promise().waitTicket;
    uint32_t sequence = waitTicket >> 3;
    switch (waitTicket & 7) {
        case kNextFrame:
            return find(nextFrame_, sequence);
        case kEndOfFrame:
            return find(endOfFrame_, sequence);
        case kFixedStep:
            return find(fixedStep_, sequence);
        case kTimed:
            return find(timed_, sequence);
        case kCondition:
            return find(conditions_, sequence);
        default:
            return nullptr;
    }
}

void RoutineScheduler::forgetWait(Routine::Handle frame) {
    if (Routine::Handle* entry = queuedEntry(frame)) {
        *entry = {};
    }
}

void RoutineScheduler::noteTopFinished(Routine::Handle top) noexcept {
    std::exception_ptr exception = takeException();
    uint32_t slot = top.promise().routine;
    // A routine stopped from inside before it ended is retired already, and its exception
    // has nobody left to reach.
    if (slots_[slot].busy && slots_[slot].top == top) {
        release(slot);
        retired_.push_back(Retired{top, std::move(exception)});
    }
}

void RoutineScheduler::destroyRetired() {
    // Destroying frames runs destructors, which may retire more routines or start some; a
    // call from in there leaves the work to the pass already under way.
    if (destroyingRetired_ || retired_.empty()) {
        return;
    }
    destroyingRetired_ = true;
    std::vector<std::exception_ptr> exceptions;  // logged once every frame is settled
    bool destroyedAny = true;
    while (destroyedAny) {
        destroyedAny = false;
        retiredScratch_.swap(retired_);
        for (Retired& retired : retiredScratch_) {
            if (isExecuting(retired.top)) {
                retired_.push_back(std::move(retired));
                continue;
            }
            retired.top.destroy();
            destroyedAny = true;
            if (retired.exception) {
                exceptions.push_back(std::move(retired.exception));
            }
        }
        retiredScratch_.clear();
    }
    destroyingRetired_ = false;
    for (const std::exception_ptr& exception : exceptions) {
        logRoutineException(exception);
    }
}

void RoutineScheduler::waitSeconds(Routine::Handle frame, double seconds, bool realtime) {
    double now = realtime ? time_.unscaledTime() : time_.time();
    uint32_t sequence =
        timed_.push(TimedWaiter{frame, time_.frameCount(), realtime, now + seconds});
    frame.promise().waitTicket = ticket(sequence, kTimed);
}

void RoutineScheduler::waitUntil(Routine::Handle frame, std::function<bool()> condition) {
    uint32_t sequence =
        conditions_.push(ConditionWaiter{frame, time_.frameCount(), std::move(condition)});
    frame.promise().waitTicket = ticket(sequence, kCondition);
}

void RoutineScheduler::resumeUntil(WaitRing<Waiter>& ring, uint32_t end) {
    // Waits begun while this runs are queued after `end` and wait for the next round.
    for (uint32_t sequence = ring.head(); static_cast<int32_t>(end - sequence) > 0; ++sequence) {
        // Frames are walked in no order the hardware can guess: ask for a later one now.
        __builtin_prefetch(ring.at(sequence + kPrefetchAhead).frame.address(), 1);
        if (Routine::Handle frame = ring.take(sequence).frame) {
            frame.resume();
        }
    }
    destroyRetired();
}

void RoutineScheduler::resumeFixedStep() {
    ActiveScope scope(this);
    resumeUntil(fixedStep_, fixedStep_.tail());
}

void RoutineScheduler::resumeEndOfFrame() {
    ActiveScope scope(this);
    resumeUntil(endOfFrame_, endOfFrame_.tail());
}

void RoutineScheduler::resumeUpdate() {
    ActiveScope scope(this);
    resumeUntil(nextFrame_, nextFrameReady_);
    nextFrameReady_ = nextFrame_.head();
    resumeTimed();
    resumeConditions();
}

void RoutineScheduler::resumeTimed() {
    int frameCount = time_.frameCount();
    uint32_t end = timed_.tail();
    for (uint32_t sequence = timed_.head(); static_cast<int32_t>(end - sequence) > 0; ++sequence) {
        TimedWaiter timed = timed_.take(sequence);
        if (!timed.frame) {
            continue;
        }
        double now = timed.realtime ? time_.unscaledTime() : time_.time();
        if (timed.frameBegun < frameCount && now >= timed.until) {
            timed.frame.resume();
        } else {
            timed.frame.promise().waitTicket = ticket(timed_.push(timed), kTimed);
        }
    }
    destroyRetired();
}

void RoutineScheduler::resumeConditions() {
    int frameCount = time_.frameCount();
    uint32_t end = conditions_.tail();
    for (uint32_t sequence = conditions_.head(); static_cast<int32_t>(end - sequence) > 0;
         ++sequence) {
        ConditionWaiter& queued = conditions_.at(sequence);
        bool ready = false;
        if (queued.frame && queued.frameBegun < frameCount) {
            // The condition is outside code and may stop this very routine. It runs while the
            // wait is still queued, so such a stop strikes the wait out like any other.
            std::function<bool()> condition = std::move(queued.condition);
            uint32_t slot = queued.frame.promise().routine;
            RoutineHandle owner{slot, slots_[slot].generation};
            try {
                ready = condition();
            } catch (const std::exception& error) {
                Log::error(fmt::format("Routine wait condition threw: {}", error.what()));
                stop(owner);
            }
            conditions_.at(sequence).condition = std::move(condition);
        }
        ConditionWaiter waiting = conditions_.take(sequence);
        if (!waiting.frame) {
            continue;
        }
        if (ready) {
            waiting.frame.resume();
        } else {
            waiting.frame.promise().waitTicket =
                ticket(conditions_.push(std::move(waiting)), kCondition);
        }
    }
    destroyRetired();
}

}  // namespace engine
