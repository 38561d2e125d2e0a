#include "publisher/zq/SocialUserInfo.h"

#include "publisher/zq/AnswerText.h"
#include "publisher/zq/ToolManager.h"

namespace posegame::zq {

std::optional<SocialUserInfo> SocialUserInfo::FromJson(std::string_view json) {
    std::optional<nlohmann::json> object = AnswerText::parseObject(json);
    if (!object) {
        return std::nullopt;
    }
    SocialUserInfo info;
    try {
        AnswerText::read(*object, "openid", info.openid);
        AnswerText::read(*object, "accesstoken", info.accesstoken);
        AnswerText::read(*object, "nickname", info.nickname);
        AnswerText::read(*object, "headimgUrl", info.headimgUrl);
        AnswerText::read(*object, "userInfo", info.userInfo);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return info;
}

std::string SocialUserInfo::ToString() const {
    return ToolManager::DictionaryToJson({{"openid", openid},
                                          {"accesstoken", accesstoken},
                                          {"nickname", nickname},
                                          {"headimgUrl", headimgUrl},
                                          {"userInfo", userInfo}});
}

}  // namespace posegame::zq
