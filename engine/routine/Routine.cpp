#include "engine/routine/Routine.h"

#include "engine/routine/RoutineFramePool.h"
#include "engine/routine/RoutineScheduler.h"

#include <utility>

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    // A nested routine hands control back to the routine awaiting it; a top-level routine
    // returns to the scheduler, which sees it done and frees it.
    if (finished.promise().continuation) {
        return finished.promise().continuation;
    }
    RoutineScheduler::active()->noteTopFinished(finished);
    return std::noop_coroutine();
}

void* Routine::promise_type::operator new(std::size_t size) {
    return RoutineFramePool::allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    RoutineFramePool::release(frame, size);
}

Routine::promise_type::~promise_type() {
    if (waitTicket != 0) {
        RoutineScheduler::active()->forgetWait(Handle::from_promise(*this));
    }
    if (child) {
        child.destroy();
    }
}

void Routine::promise_type::unhandled_exception() noexcept {
    RoutineScheduler::active()->keepException(std::current_exception());
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        parent_ = other.parent_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    parent_ = parent;
    promise_type& promise = handle_.promise();
    promise.routine = parent.promise().routine;
    promise.continuation = parent;
    // The parent frame owns the nested frame from here, so stopping the top-level routine
    // destroys the whole chain whatever the nested one is waiting for.
    Handle child = release();
    parent.promise().child = child;
    return child;
}

void Routine::await_resume() {
    Handle child = std::exchange(parent_.promise().child, {});
    child.destroy();
    if (std::exception_ptr exception = RoutineScheduler::active()->takeException()) {
        std::rethrow_exception(exception);
    }
}

}  // namespace engine
