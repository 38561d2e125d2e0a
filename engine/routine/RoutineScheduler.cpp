#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace engine {

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
    for (uint32_t i = 1; i < slots_.size(); ++i) {
        if (slots_[i].busy) {
            slots_[i].top.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::start(Routine routine, ObjectId owner) {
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
    entry.owner = owner;
    entry.busy = true;
    ++running_;
    RoutineHandle handle{slot, entry.generation};
    top.promise().scheduler = this;
    top.promise().routine = handle;
    resume(Waiter{handle, top, time_.frameCount()});
    return isRunning(handle) ? handle : RoutineHandle{};
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return handle.slot != 0 && handle.slot < slots_.size() && slots_[handle.slot].busy &&
           slots_[handle.slot].generation == handle.generation;
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (isRunning(handle)) {
        finish(handle.slot);
    }
}

void RoutineScheduler::finish(uint32_t slot) {
    Slot& entry = slots_[slot];
    Routine::Handle top = entry.top;
    entry.top = {};
    entry.busy = false;
    ++entry.generation;  // every queued wait of this routine is now stale
    freeSlots_.push_back(slot);
    --running_;
    top.destroy();
}

void RoutineScheduler::resume(const Waiter& waiter) {
    ObjectId owner = slots_[waiter.routine.slot].owner;
    if (!owner.isNull() && Object::find(owner) == nullptr) {
        finish(waiter.routine.slot);  // the owner died: cancelled, never resumed
        return;
    }
    waiter.resume.resume();
    // The resumed frame may have finished the whole chain, or the routine may have been
    // stopped from inside itself.
    if (!isRunning(waiter.routine)) {
        return;
    }
    Slot& entry = slots_[waiter.routine.slot];
    if (entry.top.done()) {
        std::exception_ptr exception = entry.top.promise().exception;
        finish(waiter.routine.slot);
        if (exception) {
            try {
                std::rethrow_exception(exception);
            } catch (const std::exception& error) {
                Log::error(fmt::format("Routine stopped by an exception: {}", error.what()));
            } catch (...) {
                Log::error("Routine stopped by an unknown exception");
            }
        }
    }
}

RoutineScheduler::Waiter RoutineScheduler::makeWaiter(const Routine::promise_type& promise,
                                                      std::coroutine_handle<> resume) const {
    return Waiter{promise.routine, resume, time_.frameCount()};
}

void RoutineScheduler::waitNextFrame(const Routine::promise_type& promise,
                                     std::coroutine_handle<> resume) {
    nextFrame_.push_back(makeWaiter(promise, resume));
}

void RoutineScheduler::waitEndOfFrame(const Routine::promise_type& promise,
                                      std::coroutine_handle<> resume) {
    endOfFrame_.push_back(makeWaiter(promise, resume));
}

void RoutineScheduler::waitFixedStep(const Routine::promise_type& promise,
                                     std::coroutine_handle<> resume) {
    fixedStep_.push_back(makeWaiter(promise, resume));
}

void RoutineScheduler::waitSeconds(const Routine::promise_type& promise,
                                   std::coroutine_handle<> resume, double seconds,
                                   bool realtime) {
    double now = realtime ? time_.unscaledTime() : time_.time();
    timed_.push_back(TimedWaiter{makeWaiter(promise, resume), now + seconds, realtime});
}

void RoutineScheduler::waitUntil(const Routine::promise_type& promise,
                                 std::coroutine_handle<> resume, std::function<bool()> condition) {
    conditions_.push_back(ConditionWaiter{makeWaiter(promise, resume), std::move(condition)});
}

void RoutineScheduler::resumeQueue(std::vector<Waiter>& queue, std::vector<Waiter>& scratch) {
    // Waits begun while this runs land in the emptied queue and wait for the next round.
    scratch.swap(queue);
    int frame = time_.frameCount();
    for (const Waiter& waiter : scratch) {
        if (!isRunning(waiter.routine)) {
            continue;
        }
        if (waiter.frame < frame) {
            resume(waiter);
        } else {
            queue.push_back(waiter);
        }
    }
    scratch.clear();
}

void RoutineScheduler::resumeFixedStep() { resumeQueue(fixedStep_, fixedStepScratch_); }

void RoutineScheduler::resumeEndOfFrame() { resumeQueue(endOfFrame_, endOfFrameScratch_); }

void RoutineScheduler::resumeUpdate() {
    resumeQueue(nextFrame_, nextFrameScratch_);

    int frame = time_.frameCount();
    timedScratch_.swap(timed_);
    for (const TimedWaiter& timed : timedScratch_) {
        if (!isRunning(timed.waiter.routine)) {
            continue;
        }
        double now = timed.realtime ? time_.unscaledTime() : time_.time();
        if (timed.waiter.frame < frame && now >= timed.until) {
            resume(timed.waiter);
        } else {
            timed_.push_back(timed);
        }
    }
    timedScratch_.clear();

    conditionsScratch_.swap(conditions_);
    for (ConditionWaiter& waiting : conditionsScratch_) {
        if (!isRunning(waiting.waiter.routine)) {
            continue;
        }
        bool ready = false;
        if (waiting.waiter.frame < frame) {
            try {
                ready = waiting.condition();
            } catch (const std::exception& error) {
                Log::error(fmt::format("Routine wait condition threw: {}", error.what()));
                stop(waiting.waiter.routine);
                continue;
            }
        }
        if (ready) {
            resume(waiting.waiter);
        } else {
            conditions_.push_back(std::move(waiting));
        }
    }
    conditionsScratch_.clear();
}

}  // namespace engine
