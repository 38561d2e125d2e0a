#pragma once
// A logged-in user as the publisher's SDK describes it (JSON with these keys); userInfo holds
// the JSON text it came from. Holds an access token: log it only through Log::Hidden. Plain
// value.

#include <optional>
#include <string>
#include <string_view>

namespace posegame::zq {

struct SocialUserInfo {
    std::string openid;
    std::string accesstoken;
    std::string nickname;
    std::string headimgUrl;
    std::string userInfo;

    /// The record read from a JSON object (missing keys stay ""); nothing when the text is no
    /// JSON object or a key holds something other than text.
    static std::optional<SocialUserInfo> FromJson(std::string_view json);
    /// The record as JSON, its texts escaped.
    std::string ToString() const;
};

}  // namespace posegame::zq
