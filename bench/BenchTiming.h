#pragma once
// Timing helper shared by the benchmarks that quote a ratio against a baseline measured in
// the same run: the fastest of several runs is the least disturbed by a busy machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace bench {

/// Fastest of `runs` timed runs of `body`, in seconds per run.
template <class F>
double fastest(F&& body, int runs = 30) {
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        auto begin = std::chrono::steady_clock::now();
        body();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        best = std::min(best, took.count());
    }
    return best;
}

/// Runs `ours` and `baseline` one after the other in every iteration of `state`, so both see
/// the same machine, and reports microseconds per call of each and their ratio as counters
/// "<oursName>_us", "<baselineName>_us" and "ratio".
template <class Ours, class Baseline>
void compareInterleaved(benchmark::State& state, Ours&& ours, Baseline&& baseline,
                        const std::string& oursName, const std::string& baselineName) {
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{};
    Clock::duration baselineTime{};
    long count = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        ours();
        auto middle = Clock::now();
        baseline();
        auto end = Clock::now();
        oursTime += middle - start;
        baselineTime += end - middle;
        ++count;
    }
    auto perCall = [count](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / std::max(count, 1L);
    };
    state.counters[oursName + "_us"] = perCall(oursTime);
    state.counters[baselineName + "_us"] = perCall(baselineTime);
    state.counters["ratio"] = perCall(oursTime) / perCall(baselineTime);
}

}  // namespace bench
