#pragma once
// Small scene searches of the publisher layer. Main thread; the returned pointer is for the
// calling code only (hold a Ref beyond that).

#include "engine/core/Transform.h"

#include <string_view>

namespace posegame::zq {

class Sys {
public:
    /// The child of `trans` named `goName` if there is one; otherwise the first hit of the same
    /// search under each child in order (depth first); nullptr when no descendant matches.
    static engine::Transform* FindChild(const engine::Transform& trans, std::string_view goName);
};

}  // namespace posegame::zq
