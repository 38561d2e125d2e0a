#pragma once
// The nine effectors of an IkBody, in the order content files and snapshots number them.

#include <cstdint>

namespace engine {

enum class EffectorType : uint8_t {
    Body = 0,
    LeftShoulder = 1,
    RightShoulder = 2,
    LeftThigh = 3,
    RightThigh = 4,
    LeftHand = 5,
    RightHand = 6,
    LeftFoot = 7,
    RightFoot = 8,
};

inline constexpr int kEffectorTypeCount = 9;

}  // namespace engine
