#pragma once
// A pair of integers for grid coordinates (texture pixels, level cells), compared by value.
// Plain value; any thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace posegame {

struct IntVec2 {
    int x = 0;
    int y = 0;

    constexpr IntVec2() = default;
    constexpr IntVec2(int x, int y) : x(x), y(y) {}

    static const IntVec2 zero;
    static const IntVec2 left;
    static const IntVec2 right;
    static const IntVec2 up;
    static const IntVec2 down;

    bool operator==(const IntVec2&) const = default;
    /// y - 1521134295 * x + 1809320515 in wrapping 32-bit arithmetic.
    int32_t hashCode() const;
    /// "[x,y]".
    std::string toString() const;
};

inline constexpr IntVec2 IntVec2::zero{0, 0};
inline constexpr IntVec2 IntVec2::left{-1, 0};
inline constexpr IntVec2 IntVec2::right{1, 0};
inline constexpr IntVec2 IntVec2::up{0, 1};
inline constexpr IntVec2 IntVec2::down{0, -1};

}  // namespace posegame

template <>
struct std::hash<posegame::IntVec2> {
    size_t operator()(const posegame::IntVec2& v) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(v.hashCode()));
    }
};
