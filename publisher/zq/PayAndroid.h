#pragma once
// PayManager's Android side: each operation is one static Java call of the SDK's bridge class
// (AndroidBridge). Owned by PayManager; main thread only.

#include "publisher/zq/PayBase.h"

namespace posegame::zq {

class PayAndroid : public PayBase {
public:
    bool IsSupportExit() override;
    void OpenExitGame() override;
    bool IsMoreGameBtn() override;
    void OpenMoreGame() override;
    int GetMarketType() override;
    void OpenMarket(const std::string& packageName) override;
    void OpenAppraise() override;
    int GetButtonType(int id) override;
};

}  // namespace posegame::zq
