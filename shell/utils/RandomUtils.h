#pragma once
// Random numbers from one generator per process, seeded from the system. Main thread only.

#include "shell/utils/IntVec2.h"

#include <random>

namespace posegame {

class RandomUtils {
public:
    /// An integer in [from, to); `from` when the range is empty.
    static int getRange(int from, int to);
    static int getRange(IntVec2 range) { return getRange(range.x, range.y); }
    /// A float in [from, to].
    static float getRange(float from, float to);

    static std::mt19937& generator();
};

}  // namespace posegame
