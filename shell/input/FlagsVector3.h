#pragma once
// Three per-axis switches (x, y, z) that components use to pick the world axes they act on.
// A plain value.

#include "engine/core/Math.h"

namespace posegame {

struct FlagsVector3 {
    bool x = false;
    bool y = false;
    bool z = false;

    /// `base` with each flagged axis taken from `source`.
    engine::Vec3 take(engine::Vec3 base, engine::Vec3 source) const {
        return {x ? source.x : base.x, y ? source.y : base.y, z ? source.z : base.z};
    }

    bool operator==(const FlagsVector3&) const = default;
};

}  // namespace posegame
