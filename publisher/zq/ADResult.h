#pragma once
// How a shown advertisement ended, as the ad manager's callbacks receive it. Plain value.

namespace posegame::zq {

enum class ADResult {
    NotReady = -1,  ///< not shown: no ad was ready (or the answer said nothing usable)
    Success = 0,    ///< watched to the end
    Failed = 1,     ///< shown but not to the end, or it failed
};

}  // namespace posegame::zq
