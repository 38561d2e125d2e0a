// One frame of 10,000 running float tweens against a plain loop that eases 10,000 values and
// writes them, measured side by side in each iteration; and the heap allocations of such a
// steady frame, counted by replacing the global operator new of this program.

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Counts calls, not bytes, and is never reset, so a reader takes the difference between two loads.
// Relaxed order is enough because no other data is published through the counter.
std::atomic<long> allocationCount{0};

void* allocate(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the test would take for a failed allocation, so a zero size
    // asks for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc is given a multiple of the alignment: size 100 at alignment 64 becomes 163 /
    // 64 * 64 = 128. A zero size rounds to 0 and then takes one whole alignment unit.
    std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
// free releases memory from both malloc and aligned_alloc, so the delete forms can ignore the size
// and alignment they are passed.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Ease kCurve = engine::kDefaultEase;

// The baseline: advance each value's time through its loop, ease it, blend and write it.
struct PlainValues {
    std::vector<float> time = std::vector<float>(kTweens, 0);
    std::vector<float> perSecond = std::vector<float>(kTweens, 1);
    std::vector<float> from = std::vector<float>(kTweens, 0);
    std::vector<float> change = std::vector<float>(kTweens, 1);
    std::vector<float> out = std::vector<float>(kTweens, 0);
};

void easePlainly(PlainValues& v) {
    for (int i = 0; i < kTweens; ++i) {
        // The time stays in [0, 1) because a step is far below 1, so one subtraction is enough to
        // wrap. At one loop per second, 0.99 advances to about 1.0067 and wraps to 0.0067.
        float t = v.time[i] + kFrame * v.perSecond[i];
        v.time[i] = t >= 1 ? t - 1 : t;
        v.out[i] = v.from[i] + v.change[i] * engine::ease(kCurve, v.time[i]);
    }
}

void BM_TweenFrameAgainstPlainLoop(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::World world;
    auto& tweens = world.service<engine::TweenManager>();
    std::vector<float> values(kTweens, 0);
    PlainValues plainValues;
    for (int i = 0; i < kTweens; ++i) {
        // Durations run from 1.0 to 1.6 seconds, so the values do not all wrap in the same frame.
        // For i = 8 the remainder is 1 and the duration 1.1. The plain loop gets the same duration
        // as a rate.
        float duration = 1.0f + float(i % 7) * 0.1f;
        plainValues.perSecond[i] = 1 / duration;
        // The getter and setter keep this raw pointer, so the vector must not be resized while the
        // tweens run. It has its full size from the start.
        float* value = &values[i];
        tweens.to([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, duration)
            .setEase(kCurve)
            .setLoops(-1, engine::LoopType::Yoyo);
    }
    world.runFrames(2, kFrame);  // every tween past its start

    double tweenSeconds = 0;
    double plainSeconds = 0;
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        long before = allocationCount.load(std::memory_order_relaxed);
        Clock::time_point start = Clock::now();
        // The interval covers the whole World step, not just the tween update.
        world.step(kFrame);
        Clock::time_point tweened = Clock::now();
        // This read comes after the tweened time point, so it is charged to the plain loop's
        // interval and not to the tween frame.
        allocations += allocationCount.load(std::memory_order_relaxed) - before;
        easePlainly(plainValues);
        Clock::time_point plain = Clock::now();
        // Nothing reads the results afterwards, so without these calls the compiler would be free
        // to drop the plain loop's writes.
        benchmark::DoNotOptimize(values.data());
        benchmark::DoNotOptimize(plainValues.out.data());
        benchmark::ClobberMemory();

        double tweenFrame = std::chrono::duration<double>(tweened - start).count();
        tweenSeconds += tweenFrame;
        plainSeconds += std::chrono::duration<double>(plain - tweened).count();
        state.SetIterationTime(tweenFrame);
        ++frames;
    }
    state.counters["tween_us"] = tweenSeconds / double(frames) * 1e6;
    state.counters["plain_loop_us"] = plainSeconds / double(frames) * 1e6;
    // Both totals cover the same frames, so the frame count cancels out: 0.5 s against 0.25 s
    // gives 2.
    state.counters["ratio_to_plain_loop"] = tweenSeconds / plainSeconds;
    state.counters["allocations_per_frame"] = double(allocations) / double(frames);
}

// With manual time the library uses what SetIterationTime received, here the tween frame alone.
// The plain loop therefore shows up just in the counters.
BENCHMARK(BM_TweenFrameAgainstPlainLoop)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
