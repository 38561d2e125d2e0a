// Frame-loop costs: 10,000 behaviours with an empty update and 10,000 routines awaiting the
// next frame, each against a plain loop making the same 10,000 virtual update calls on the
// same objects, measured in the same run; and the heap allocations of a steady frame.

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"

#include "bench/BenchTiming.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <coroutine>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kCount = 10000;
int sink = 0;

struct Empty : engine::Behaviour {
    void update() override { benchmark::DoNotOptimize(sink); }
    engine::Routine everyFrame() {
        while (true) {
            co_await engine::nextFrame();
        }
    }
};

/// The floor under any routine scheduler: kCount bare coroutines that each re-queue their own
/// handle and are resumed from a plain vector, with no bookkeeping at all.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

std::vector<std::coroutine_handle<>>* bareQueue = nullptr;

struct Requeue {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { bareQueue->push_back(h); }
    void await_resume() const noexcept {}
};

BareCoroutine bareLoop() {
    while (true) {
        co_await Requeue{};
    }
}

double bareResumeSeconds() {
    std::vector<std::coroutine_handle<>> waiting, resuming;
    bareQueue = &waiting;
    std::vector<BareCoroutine> coroutines;
    for (int i = 0; i < kCount; ++i) {
        coroutines.push_back(bareLoop());
        coroutines.back().handle.resume();
    }
    double seconds = bench::fastest([&] {
        resuming.swap(waiting);
        waiting.clear();
        for (std::coroutine_handle<> h : resuming) {
            h.resume();
        }
    });
    for (BareCoroutine& coroutine : coroutines) {
        coroutine.handle.destroy();
    }
    return seconds;
}

/// A World of kCount objects with one Empty behaviour each, started.
struct Scene {
    engine::World world;
    std::vector<Empty*> behaviours;

    explicit Scene(bool withRoutines) {
        for (int i = 0; i < kCount; ++i) {
            auto& behaviour = world.createObject("o").addComponent<Empty>();
            behaviours.push_back(&behaviour);
        }
        world.step(0.001f);
        if (withRoutines) {
            for (Empty* behaviour : behaviours) {
                behaviour->setEnabled(false);  // leave only the routines to measure
                behaviour->startRoutine(behaviour->everyFrame());
            }
        }
        world.step(0.001f);
    }
    // Frames shorter than the fixed step keep physics-free frames comparable.
    void frame() { world.step(0.001f); }
};

double plainLoopSeconds(const std::vector<Empty*>& objects) {
    std::vector<engine::Component*> calls(objects.begin(), objects.end());
    return bench::fastest([&] {
        for (engine::Component* object : calls) {
            object->update();
        }
    });
}

void reportAgainstPlainLoop(benchmark::State& state, Scene& scene) {
    // The two sides take turns, so a burst of load on the machine reaches both alike.
    constexpr int kRounds = 10;
    double plain = 1e9;
    double frame = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        plain = std::min(plain, plainLoopSeconds(scene.behaviours));
        frame = std::min(frame, bench::fastest([&] { scene.frame(); }));
    }
    long before = allocations.load();
    scene.frame();
    long steadyAllocations = allocations.load() - before;
    state.counters["plain_us"] = plain * 1e6;
    state.counters["frame_us"] = frame * 1e6;
    state.counters["ratio"] = frame / plain;
    state.counters["allocs_per_frame"] = static_cast<double>(steadyAllocations);
}

void BM_FrameOf10kEmptyUpdates(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    Scene scene(false);
    for (auto _ : state) {
        scene.frame();
    }
    reportAgainstPlainLoop(state, scene);
}
BENCHMARK(BM_FrameOf10kEmptyUpdates)->Unit(benchmark::kMicrosecond);

void BM_FrameOf10kRoutinesAwaitingNextFrame(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    Scene scene(true);
    for (auto _ : state) {
        scene.frame();
    }
    reportAgainstPlainLoop(state, scene);
    // What the compiler's coroutines alone cost against the same plain loop.
    state.counters["bare_coroutine_ratio"] =
        bareResumeSeconds() / plainLoopSeconds(scene.behaviours);
}
BENCHMARK(BM_FrameOf10kRoutinesAwaitingNextFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
