#pragma once
// The platform interface of PayManager: the publisher's exit dialog, more-games page, app
// market and rating page as each platform offers them. Defaults: false, 0, nothing;
// PayAndroid makes the Java calls. Owned by PayManager; main thread only.

#include <string>

namespace posegame::zq {

class PayBase {
public:
    virtual ~PayBase() = default;
    virtual void init() {}

    virtual bool IsSupportExit() { return false; }
    virtual void OpenExitGame() {}
    virtual bool IsMoreGameBtn() { return false; }
    virtual void OpenMoreGame() {}
    virtual int GetMarketType() { return 0; }
    virtual void OpenMarket(const std::string& packageName) {}
    virtual void OpenAppraise() {}
    virtual int GetButtonType(int id) { return 0; }
};

}  // namespace posegame::zq
