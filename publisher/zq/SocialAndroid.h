#pragma once
// SocialManager's Android side: each operation is one static Java call of the SDK's bridge
// class (AndroidBridge). Owned by SocialManager; main thread only.

#include "publisher/zq/SocialBase.h"

namespace posegame::zq {

class SocialAndroid : public SocialBase {
public:
    void Login(int loginType) override;
    void GetUserInfo(int loginType) override;
    void Share(const engine::JavaMap& attributes) override;
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) override;
};

}  // namespace posegame::zq
