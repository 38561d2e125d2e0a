#include "publisher/zq/SocialAndroid.h"

#include "publisher/zq/AndroidBridge.h"

namespace posegame::zq {

void SocialAndroid::Login(int loginType) {
    AndroidBridge::Instance().CallFun("login", {loginType});
}

void SocialAndroid::GetUserInfo(int loginType) {
    AndroidBridge::Instance().CallFun("getUserInfo", {loginType});
}

void SocialAndroid::Share(const engine::JavaMap& attributes) {
    AndroidBridge::Instance().CallFun("share", {attributes});
}

void SocialAndroid::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) {
    AndroidBridge::Instance().CallFun("openWxCustomer", {companyId, costumerUrl});
}

}  // namespace posegame::zq
