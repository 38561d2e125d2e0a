#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
    for (const DeferredFrame& frame : deferredFrames_) {
        frame.top.destroy();
    }
    for (uint32_t i = 1; i < slots_.size(); ++i) {
        if (slots_[i].busy) {
            slots_[i].top.destroy();
        }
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
    top.promise().scheduler = this;
    top.promise().routine = handle;
    resume(Waiter{handle, top});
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
    // A routine stopped from inside its own chain (it deactivated its own object, say) is
    // still executing: its frames go when that resumption returns.
    auto resuming = std::find(resumingSlots_.begin(), resumingSlots_.end(), slot);
    if (resuming != resumingSlots_.end()) {
        deferredFrames_.push_back({top, static_cast<size_t>(resuming - resumingSlots_.begin())});
    } else {
        top.destroy();
    }
}

void RoutineScheduler::destroyDeferredFrames() {
    size_t depth = resumingSlots_.size();
    std::erase_if(deferredFrames_, [depth](const DeferredFrame& frame) {
        if (frame.depth < depth) {
            return false;  // its resumption is still further up the stack
        }
        frame.top.destroy();
        return true;
    });
}

void RoutineScheduler::resume(const Waiter& waiter) {
    resumingSlots_.push_back(waiter.routine.slot);
    waiter.resume.resume();
    resumingSlots_.pop_back();
    if (!deferredFrames_.empty()) {
        destroyDeferredFrames();
    }
    // The chain may have run to its end (the top frame's final suspend says so), or the
    // routine may have been stopped from inside itself.
    if (!topFinished_) {
        return;
    }
    topFinished_ = false;
    if (!isRunning(waiter.routine)) {
        return;
    }
    Slot& entry = slots_[waiter.routine.slot];
    {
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

void RoutineScheduler::waitEndOfFrame(const Routine::promise_type& promise,
                                      std::coroutine_handle<> resume) {
    endOfFrame_.push_back(Waiter{promise.routine, resume});
}

void RoutineScheduler::waitFixedStep(const Routine::promise_type& promise,
                                     std::coroutine_handle<> resume) {
    fixedStep_.push_back(Waiter{promise.routine, resume});
}

void RoutineScheduler::waitSeconds(const Routine::promise_type& promise,
                                   std::coroutine_handle<> resume, double seconds, bool realtime) {
    double now = realtime ? time_.unscaledTime() : time_.time();
    timed_.push_back(
        TimedWaiter{Waiter{promise.routine, resume}, time_.frameCount(), now + seconds, realtime});
}

void RoutineScheduler::waitUntil(const Routine::promise_type& promise,
                                 std::coroutine_handle<> resume, std::function<bool()> condition) {
    conditions_.push_back(
        ConditionWaiter{Waiter{promise.routine, resume}, time_.frameCount(), std::move(condition)});
}

void RoutineScheduler::resumeQueue(std::vector<Waiter>& queue, std::vector<Waiter>& scratch,
                                   size_t ready) {
    // Waits begun while this runs land in the emptied queue and wait for the next round.
    scratch.swap(queue);
    ready = std::min(ready, scratch.size());
    queue.insert(queue.end(), scratch.begin() + static_cast<std::ptrdiff_t>(ready), scratch.end());
    for (size_t i = 0; i < ready; ++i) {
        const Waiter& waiter = scratch[i];
        const Slot& entry = slots_[waiter.routine.slot];
        if (entry.busy && entry.generation == waiter.routine.generation) {
            resume(waiter);
        }
    }
    scratch.clear();
}

void RoutineScheduler::resumeFixedStep() {
    resumeQueue(fixedStep_, fixedStepScratch_, fixedStep_.size());
}

void RoutineScheduler::resumeEndOfFrame() {
    resumeQueue(endOfFrame_, endOfFrameScratch_, endOfFrame_.size());
}

void RoutineScheduler::resumeUpdate() {
    resumeQueue(nextFrame_, nextFrameScratch_, nextFrameReady_);
    nextFrameReady_ = 0;

    int frame = time_.frameCount();
    timedScratch_.swap(timed_);
    for (const TimedWaiter& timed : timedScratch_) {
        if (!isRunning(timed.waiter.routine)) {
            continue;
        }
        double now = timed.realtime ? time_.unscaledTime() : time_.time();
        if (timed.frame < frame && now >= timed.until) {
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
        if (waiting.frame < frame) {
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
