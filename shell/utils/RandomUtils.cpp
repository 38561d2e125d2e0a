/*
 * Draws numbers from one generator that is seeded at its first use.
 */
#include "shell/utils/RandomUtils.h"

namespace posegame {

std::mt19937& RandomUtils::generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

int RandomUtils::getRange(int from, int to) {
    if (to <= from) {
        return from;
    }
    // The distribution includes both ends, hence to - 1: from 0 to 3 gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(from, to - 1)(generator());
}

float RandomUtils::getRange(float from, float to) {
    if (to <= from) {
        return from;
    }
    return std::uniform_real_distribution<float>(from, to)(generator());
}

}  // namespace posegame
