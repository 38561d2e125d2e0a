/*
 * Gives a coordinate pair its hash and its text form.
 */
#include "shell/utils/IntVec2.h"

namespace posegame {

int32_t IntVec2::hashCode() const {
    // Unsigned, so that overflow wraps instead of being undefined; (0, 1) gives 1809320516.
    uint32_t hash = static_cast<uint32_t>(y) - 1521134295u * static_cast<uint32_t>(x) + 1809320515u;
    return static_cast<int32_t>(hash);
}

std::string IntVec2::toString() const {
    return "[" + std::to_string(x) + "," + std::to_string(y) + "]";
}

}  // namespace posegame
