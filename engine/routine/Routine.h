#pragma once
// Routine: a resumable routine written as a C++20 coroutine (`co_await seconds(1)`).
// Start one with Behaviour::startRoutine: it runs synchronously up to its first wait and is
// then resumed by the World's scheduler; it stops with its owner. Inside a routine,
// `co_await otherRoutine()` runs the nested routine to its end first.
// Write routines as member functions taking their arguments by value, never as capturing
// lambdas: a lambda's captures die before the routine does.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace engine {

class RoutineScheduler;

/// Names one started routine; stale once it has finished or been stopped.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool isNull() const { return slot == 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;  // set when started or awaited
        RoutineHandle routine;                  // the top-level routine this frame belongs to
        std::coroutine_handle<> continuation;   // the routine awaiting this one, if any
        Handle child;                           // the nested routine this one awaits, owned
        std::exception_ptr exception;

        ~promise_type();
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_), parent_(other.parent_) {
        other.handle_ = {};
    }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a Routine from another routine runs it in place (see the file comment).
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    /// Gives up ownership of the coroutine frame.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    Handle handle_;
    Handle parent_;
};

}  // namespace engine
