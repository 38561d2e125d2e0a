#pragma once
// The publisher layer's social login: login, user information, sharing and the customer-service
// page, each answered by a message to the object "SocialManager" ("LoginCallBack",
// "GetUserInfoCallBack", "WxConsumerCallBack") that calls the one callback waiting for it.
// Nothing in the game logs in yet. One per World (SocialManager::Instance()); main thread only.

#include "publisher/zq/LoginType.h"
#include "publisher/zq/MonoSingleton.h"
#include "publisher/zq/SocialBase.h"
#include "publisher/zq/SocialUserInfo.h"
#include "publisher/zq/ToolManager.h"

#include <functional>
#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace posegame::zq {

class SocialManager : public MonoSingleton<SocialManager, SocialBase> {
public:
    using LoginCallback = std::function<void(bool ok)>;
    using UserInfoCallback = std::function<void(bool ok, SocialUserInfo info)>;
    using WxConsumerCallback = std::function<void(int code, std::string info)>;

    static void describe(engine::TypeBuilder<SocialManager>& type);
    /// Makes the Android implementation when there is none.
    void init() override;

    /// Each request replaces the callback still waiting for its answer.
    void Login(LoginType loginType, LoginCallback callFun);
    void GetUserInfo(LoginType loginType, UserInfoCallback callFun);
    void Share(const ToolManager::TextDictionary& attributes);
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl,
                        WxConsumerCallback callFun);
    /// The channel's own login when its social module is there (xiaomi, oppo, vivo, huawei, in
    /// that order), else TYPE_WX.
    LoginType GetLoginType();

    // Answers from Java; an answer nothing waits for, or a malformed one, is logged and
    // dropped (the callback keeps waiting).
    /// "true" logs in; any other text is a failed login.
    void LoginCallBack(std::string result);
    /// The user's JSON followed by "#true", or anything not ending so for a failure.
    void GetUserInfoCallBack(std::string result);
    /// "code#info" with a whole-number code.
    void WxConsumerCallBack(std::string result);

    LoginCallback loginCallFun;
    UserInfoCallback getUserInfoCallFun;
    WxConsumerCallback wxConsumerCallFun;
};

}  // namespace posegame::zq
