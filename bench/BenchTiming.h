#pragma once
// Timing helper shared by the benchmarks that quote a ratio against a baseline measured in
// the same run: the fastest of several runs is the least disturbed by a busy machine.

#include <algorithm>
#include <chrono>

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

}  // namespace bench
