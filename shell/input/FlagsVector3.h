#pragma once
// Three per-axis switches (x, y, z) that components use to pick the world axes they act on.
// A plain value.

namespace posegame {

struct FlagsVector3 {
    bool x = false;
    bool y = false;
    bool z = false;

    bool operator==(const FlagsVector3&) const = default;
};

}  // namespace posegame
