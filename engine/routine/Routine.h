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

    // Kept to 24 bytes: a routine frame that waits for the next frame then fits one cache
    // line, which is what makes thousands of waiting routines cheap to walk every frame.
    struct promise_type {
        Handle continuation;      // the routine awaiting this one, if any
        Handle child;             // the nested routine this one awaits, owned
        uint32_t routine = 0;     // scheduler slot of the started routine this frame belongs to
        uint32_t waitTicket = 0;  // where this frame last waited in the scheduler; 0 if never

        ~promise_type();
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    static_assert(sizeof(promise_type) == 24);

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
