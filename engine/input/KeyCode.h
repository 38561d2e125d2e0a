#pragma once
// The keyboard keys the engine knows, and their names ("a", "1", "space", "left shift",
// "up", ...) as content files and scripted input spell them. Plain values, any thread.

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Return, Escape, Tab, Space, Backspace, LeftShift, RightShift,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Count
};
// clang-format on

/// The key named `name` (lower case, as listed above), or nothing for an unknown name.
std::optional<KeyCode> keyFromName(std::string_view name);
/// The name of `key`; "none" for KeyCode::None.
std::string_view keyName(KeyCode key);

}  // namespace engine
