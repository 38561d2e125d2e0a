#include "publisher/zq/SocialManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "publisher/zq/AnswerText.h"
#include "publisher/zq/CoreManager.h"
#include "publisher/zq/Log.h"
#include "publisher/zq/SocialAndroid.h"

#include <array>
#include <utility>

namespace posegame::zq {

namespace {

constexpr std::string_view kTag = "Social";

template <class Callback>
Callback take(Callback& slot, std::string_view answer) {
    return AnswerText::take(slot, kTag, answer);
}

}  // namespace

void SocialManager::describe(engine::TypeBuilder<SocialManager>& type) {
    type.method("LoginCallBack", &SocialManager::LoginCallBack)
        .method("GetUserInfoCallBack", &SocialManager::GetUserInfoCallBack)
        .method("WxConsumerCallBack", &SocialManager::WxConsumerCallBack);
}

void SocialManager::init() {
    if (!mInterface) {
        mInterface = std::make_unique<SocialAndroid>();
        mInterface->init();
    }
}

void SocialManager::Login(LoginType loginType, LoginCallback callFun) {
    loginCallFun = std::move(callFun);
    platform().Login(static_cast<int>(loginType));
}

void SocialManager::GetUserInfo(LoginType loginType, UserInfoCallback callFun) {
    getUserInfoCallFun = std::move(callFun);
    platform().GetUserInfo(static_cast<int>(loginType));
}

void SocialManager::Share(const ToolManager::TextDictionary& attributes) {
    platform().Share(ToolManager::DictionaryToJavaMap(attributes));
}

void SocialManager::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl,
                                   WxConsumerCallback callFun) {
    wxConsumerCallFun = std::move(callFun);
    platform().OpenWxCustomer(companyId, costumerUrl);
}

LoginType SocialManager::GetLoginType() {
    static constexpr std::array<std::pair<const char*, LoginType>, 4> kModules = {{
        {"com.tarquel.social:xiaomi", LoginType::TYPE_Xiaomi},
        {"com.tarquel.social:oppo", LoginType::TYPE_Oppo},
        {"com.tarquel.social:vivo", LoginType::TYPE_Vivo},
        {"com.tarquel.social:huawei", LoginType::TYPE_Huawei},
    }};
    CoreManager* core = CoreManager::Instance();
    for (const auto& [module, type] : kModules) {
        if (core && core->IsExistModule(module)) {
            return type;
        }
    }
    return LoginType::TYPE_WX;
}

void SocialManager::LoginCallBack(std::string result) {
    Log::Debug(kTag, "Social LoginCallBack result = " + result);
    if (LoginCallback callback = take(loginCallFun, "LoginCallBack")) {
        callback(result == "true");
    }
}

void SocialManager::GetUserInfoCallBack(std::string result) {
    // The user's JSON carries an access token: only its length is logged.
    Log::Debug(kTag, "Social result = " + Log::Hidden(result));
    constexpr std::string_view kOk = "#true";
    bool ok = result.ends_with(kOk);
    SocialUserInfo info;
    if (ok) {
        std::string json = result.substr(0, result.size() - kOk.size());
        if (!AnswerText::isBlank(json)) {
            std::optional<SocialUserInfo> parsed = SocialUserInfo::FromJson(json);
            if (!parsed) {
                AnswerText::ignored(kTag, "GetUserInfoCallBack", "not a user record",
                                    Log::Hidden(json));
                return;
            }
            info = std::move(*parsed);
        }
        info.userInfo = json;
    }
    if (UserInfoCallback callback = take(getUserInfoCallFun, "GetUserInfoCallBack")) {
        callback(ok, std::move(info));
    }
}

void SocialManager::WxConsumerCallBack(std::string result) {
    Log::Debug(kTag, "Social WxConsumerCallBack result = " + result);
    size_t separator = result.find('#');
    if (separator == std::string::npos || separator == 0) {
        AnswerText::ignored(kTag, "WxConsumerCallBack", "no code#info", result);
        return;
    }
    std::optional<int> code = AnswerText::parseInt(std::string_view(result).substr(0, separator));
    if (!code) {
        AnswerText::ignored(kTag, "WxConsumerCallBack", "the code is not a whole number", result);
        return;
    }
    if (WxConsumerCallback callback = take(wxConsumerCallFun, "WxConsumerCallBack")) {
        callback(*code, result.substr(separator + 1));
    }
}

}  // namespace posegame::zq
