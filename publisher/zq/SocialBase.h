#pragma once
// The platform interface of SocialManager: login, user information, sharing and the
// customer-service page as each platform offers them. Every default does nothing;
// SocialAndroid makes the Java calls. Owned by SocialManager; main thread only.

#include "engine/android/JavaValue.h"

#include <string>

namespace posegame::zq {

class SocialBase {
public:
    virtual ~SocialBase() = default;
    virtual void init() {}

    virtual void Login(int loginType) {}
    virtual void GetUserInfo(int loginType) {}
    virtual void Share(const engine::JavaMap& attributes) {}
    virtual void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) {}
};

}  // namespace posegame::zq
