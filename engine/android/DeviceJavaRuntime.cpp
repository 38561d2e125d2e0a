/*
 * Turns a recorded Java call into the answer of a phone described by a DeviceProfile. answer()
 * picks a branch by the method name alone, reads at most the first argument, and hands ad and
 * login calls to two helpers. Replies are not sent from here: they are returned as messages beside
 * the result, each addressed to a scene object and a method by name. The profile is only read, so
 * the same call gets the same answer each time.
 */
#include "engine/android/DeviceJavaRuntime.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

/// The first argument as text ("" when it is none).
std::string firstText(const AndroidCall& call) {
    // get_if gives null when the argument holds another type, so a number or a bool also reads as
    // "".
    const std::string* text = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]);
    return text ? *text : std::string();
}

std::string dump(const nlohmann::json& json) {
    // The replace handler writes U+FFFD for invalid UTF-8, where the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string adResult(const std::string& placement, int result, const char* msg) {
    // Placement "gift" with code 1 gives {"adName":"gift","adResult":1,"msg":"closed early"}.
    return dump({{"adName", placement}, {"adResult", result}, {"msg", msg}});
}

}  // namespace

JavaAnswer DeviceJavaRuntime::answer(const AndroidCall& call) {
    const std::string& method = call.method;
    if (method == "getChannel") {
        return {profile_.channel, {}};
    }
    if (method == "getPrjid") {
        return {profile_.projectId, {}};
    }
    if (method == "getConfigValue") {
        auto value = profile_.gameConfig.find(firstText(call));
        return {value == profile_.gameConfig.end() ? std::string() : value->second, {}};
    }
    if (method == "initGameConfig") {
        if (profile_.gameConfigAnswer == DeviceProfile::Answer::None) {
            return {};
        }
        bool success = profile_.gameConfigAnswer == DeviceProfile::Answer::Success;
        return {{}, {{"CoreManager", "GetGameConfigCallBack", success ? "0" : "1"}}};
    }
    if (method == "isAdReady" || method == "isAdBeOpenInLevel") {
        auto ad = profile_.ads.find(firstText(call));
        return {ad != profile_.ads.end() && ad->second.ready, {}};
    }
    if (method == "openAd") {
        return answerAd(firstText(call));
    }
    if (method == "getNetState") {
        // JavaValue has both a bool and an int alternative; the explicit int32_t makes the result
        // an int.
        return {int32_t{profile_.internet ? 1 : 0}, {}};
    }
    if (method == "login" || method == "getUserInfo") {
        return answerLogin(method);
    }
    if (method == "authState") {
        return {int32_t{profile_.realName.state}, {}};
    }
    if (method == "certification") {
        // With age 18 the success text is "0#verified#18"; a failure carries age 0 whatever the
        // profile says.
        switch (profile_.realName.certification) {
            case DeviceProfile::Answer::Success:
                return {{},
                        {{"CoreManager", "AuthCertifyCallBack",
                          "0#verified#" + std::to_string(profile_.realName.age)}}};
            case DeviceProfile::Answer::Failure:
                return {{}, {{"CoreManager", "AuthCertifyCallBack", "1#not verified#0"}}};
            case DeviceProfile::Answer::None:
                return {};
        }
    }
    return {};
}

JavaAnswer DeviceJavaRuntime::answerAd(const std::string& placement) const {
    auto ad = profile_.ads.find(placement);
    // An unlisted or unready placement gets no AdStart either, so the caller hears nothing at all.
    if (ad == profile_.ads.end() || !ad->second.ready) {
        return {};
    }
    auto start = [&](bool plays) {
        return AndroidMessage{"ADManager", "AdStart", (plays ? "true#" : "false#") + placement};
    };
    auto result = [&](int code, const char* msg) {
        return AndroidMessage{"ADManager", "VideoCallBack", adResult(placement, code, msg)};
    };
    // AdStart comes before the result in the list. NoAnswer sends the start alone, and a failed ad
    // starts with "false#".
    switch (ad->second.ends) {
        case DeviceProfile::AdEnd::Watched:
            return {{}, {start(true), result(0, "watched")}};
        case DeviceProfile::AdEnd::ClosedEarly:
            return {{}, {start(true), result(1, "closed early")}};
        case DeviceProfile::AdEnd::Failed:
            return {{}, {start(false), result(2, "failed")}};
        case DeviceProfile::AdEnd::NoAnswer:
            return {{}, {start(true)}};
    }
    return {};
}

JavaAnswer DeviceJavaRuntime::answerLogin(std::string_view method) const {
    if (profile_.login == DeviceProfile::Answer::None) {
        return {};
    }
    bool success = profile_.login == DeviceProfile::Answer::Success;
    // Both requests follow the one login setting and differ only in the callback and its text.
    if (method == "login") {
        return {{}, {{"SocialManager", "LoginCallBack", success ? "true" : "false"}}};
    }
    const DeviceProfile::User& user = profile_.user;
    std::string json = dump({{"openid", user.openid},
                             {"accesstoken", user.accesstoken},
                             {"nickname", user.nickname},
                             {"headimgUrl", user.headimgUrl}});
    // The flag follows the last '#'; on failure the part before it is empty.
    return {{}, {{"SocialManager", "GetUserInfoCallBack", success ? json + "#true" : "#false"}}};
}

}  // namespace engine
