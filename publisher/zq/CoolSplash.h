#pragma once
// The states of the publisher's splash ad, as "CoolSplashCallBack" reports them. Plain value.

namespace posegame::zq {

enum class CoolSplash {
    Show = 0,
    Error = 1,
    Close = 2,
    Loading = 3,
    OpenSuccess = 4,
    OpenFail = 5
};

}  // namespace posegame::zq
