/*
 * Converts keys to and from their names through one table indexed by the key's number. A new key
 * needs its name at the same position as its enumerator, or the names after it would shift.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

namespace {

// clang-format off
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "return", "escape", "tab", "space", "backspace", "left shift", "right shift",
    "up", "down", "left", "right",
};
// clang-format on

}  // namespace

std::optional<KeyCode> keyFromName(std::string_view name) {
    // Starting at 1 leaves out "none", so that word counts as an unknown name.
    for (size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

std::string_view keyName(KeyCode key) {
    auto index = static_cast<size_t>(key);
    // KeyCode::Count and values beyond it give "none".
    return index < kNames.size() ? kNames[index] : kNames[0];
}

}  // namespace engine
