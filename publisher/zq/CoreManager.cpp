#include "publisher/zq/CoreManager.h"

#include "engine/json/JsonReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/xml/XmlDocument.h"
#include "publisher/zq/CoreAndroid.h"
#include "publisher/zq/Log.h"
#include "publisher/zq/TimerTask.h"
#include "publisher/zq/ToolManager.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace posegame::zq {

namespace {

constexpr std::string_view kTag = "Core";

/// At most `maxParts` pieces; the last keeps any further separators.
std::vector<std::string> split(std::string_view text, char separator, size_t maxParts) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() + 1 < maxParts) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            break;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

template <class Callback>
Callback take(Callback& slot) {
    Callback taken = std::move(slot);
    slot = nullptr;
    return taken;
}

void ignored(std::string_view answer, std::string_view why, std::string_view text) {
    Log::Error(kTag,
               std::string(answer) + " ignored (" + std::string(why) + "): " + std::string(text));
}

// Records from the Java side's JSON; a value of the wrong kind makes the whole record bad.
template <class T>
void read(const nlohmann::json& json, const char* key, T& out) {
    if (auto it = json.find(key); it != json.end() && !it->is_null()) {
        out = it->get<T>();
    }
}

std::optional<nlohmann::json> parseObject(std::string_view text) {
    try {
        nlohmann::json json =
            engine::JsonReader::parse(text, "SDK answer", engine::JsonReader::kStrict);
        return json.is_object() ? std::optional(std::move(json)) : std::nullopt;
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

std::optional<UpdateInfo> parseUpdateInfo(std::string_view text) {
    std::optional<nlohmann::json> json = parseObject(text);
    if (!json) {
        return std::nullopt;
    }
    UpdateInfo info;
    try {
        read(*json, "server", info.server);
        read(*json, "progressType", info.progressType);
        read(*json, "flag", info.flag);
        read(*json, "downurl", info.downurl);
        read(*json, "domain", info.domain);
        read(*json, "resultCode", info.resultCode);
        read(*json, "notifyIcon", info.notifyIcon);
        read(*json, "version", info.version);
        read(*json, "tips", info.tips);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return info;
}

std::optional<Permission> parsePermission(std::string_view text) {
    std::optional<nlohmann::json> json = parseObject(text);
    if (!json) {
        return std::nullopt;
    }
    Permission permission;
    try {
        read(*json, "requestCode", permission.requestCode);
        read(*json, "status", permission.status);
        if (auto list = json->find("list"); list != json->end() && !list->is_null()) {
            for (const nlohmann::json& entry : list->get<std::vector<nlohmann::json>>()) {
                PermissionItem item;
                read(entry, "permission", item.permission);
                read(entry, "grantResult", item.grantResult);
                permission.list.push_back(std::move(item));
            }
        }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return permission;
}

std::optional<SafeArea> parseSafeArea(std::string_view text) {
    std::optional<nlohmann::json> json = parseObject(text);
    if (!json) {
        return std::nullopt;
    }
    SafeArea area;
    try {
        read(*json, "left", area.left);
        read(*json, "top", area.top);
        read(*json, "right", area.right);
        read(*json, "bottom", area.bottom);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return area;
}

}  // namespace

void CoreManager::describe(engine::TypeBuilder<CoreManager>& type) {
    type.method("GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack)
        .method("GetQuestionDataCallBack", &CoreManager::GetQuestionDataCallBack)
        .method("GetSurveyDataCallBack", &CoreManager::GetSurveyDataCallBack)
        .method("ApkUpdateCallBack", &CoreManager::ApkUpdateCallBack)
        .method("ReportUserDataCallBack", &CoreManager::ReportUserDataCallBack)
        .method("DataCallBack", &CoreManager::DataCallBack)
        .method("AuthCertifyCallBack", &CoreManager::AuthCertifyCallBack)
        .method("RequestPermissionsCallBack", &CoreManager::RequestPermissionsCallBack)
        .method("QuestionnaireCallBack", &CoreManager::QuestionnaireCallBack)
        .method("AccountLevelCallBack", &CoreManager::AccountLevelCallBack)
        .method("PrivacyCallBack", &CoreManager::PrivacyCallBack);
}

void CoreManager::init() {
    if (!mInterface) {
        mInterface = std::make_unique<CoreAndroid>();
        mInterface->init();
    }
}

void CoreManager::update() {
    timer -= time().deltaTime();
    if (timer <= 0) {
        world().service<TimerTask>().HeartBeat();
        timer = 1;
    }
}

// Requests ------------------------------------------------------------------------------

void CoreManager::InitGameConfig(int version, GameConfigCallback callFun) {
    getGameConfigCallFun = std::move(callFun);
    platform().InitGameConfig(version);
}

void CoreManager::openQuestionH5(const std::string& winId, QuestionCallback func) {
    dicQuestionFunc["close"].push_back(std::move(func));
    platform().openQuestionH5(winId);
}

void CoreManager::getQuestionWinConfig(QuestionCallback func) {
    dicQuestionFunc["queryPopList"].push_back(std::move(func));
    platform().getQuestionWinConfig();
}

void CoreManager::getVerForNet(QuestionCallback func) {
    dicQuestionFunc["downComplete"].push_back(std::move(func));
    platform().getVerForNet();
}

void CoreManager::openSurveyH5(const std::string& winId, SurveyCallback func) {
    dicSurveyFunc["close"].push_back(std::move(func));
    platform().openSurveyH5(winId);
}

void CoreManager::getSurveyWinConfig(SurveyCallback func) {
    dicSurveyFunc["queryPopList"].push_back(std::move(func));
    platform().getSurveyWinConfig();
}

void CoreManager::getSurveyVerForNet(SurveyCallback func) {
    dicSurveyFunc["downComplete"].push_back(std::move(func));
    platform().getSurveyVerForNet();
}

void CoreManager::ReportUserData(const std::string& userId, const std::string& json,
                                 ReportUserDataCallback cb) {
    reportUserDataCallback["update"].push_back(std::move(cb));
    platform().ReportUserData(userId, json);
}

void CoreManager::GetReportUserData(const std::string& userId, ReportUserDataCallback cb) {
    reportUserDataCallback["getinfo"].push_back(std::move(cb));
    platform().GetReportUserData(userId);
}

void CoreManager::GetMailConfig(const std::string& userId, ReportUserDataCallback cb) {
    reportUserDataCallback["mail"].push_back(std::move(cb));
    platform().GetMailConfig(userId);
}

void CoreManager::GetBlackConfig(const std::string& userId, ReportUserDataCallback cb) {
    reportUserDataCallback["black"].push_back(std::move(cb));
    platform().GetBlackConfig(userId);
}

void CoreManager::GetLoginNoticeConfig(ReportUserDataCallback cb) {
    reportUserDataCallback["loginNotice"].push_back(std::move(cb));
    platform().GetLoginNoticeConfig();
}

void CoreManager::GetGameNoticeConfig(ReportUserDataCallback cb) {
    reportUserDataCallback["gameNotice"].push_back(std::move(cb));
    platform().GetGameNoticeConfig();
}

void CoreManager::gameSystemLogin(const std::string& openId, const std::string& wxName,
                                  const std::string& wxHead, int accountType, int lv, int level,
                                  int gold, const engine::JavaMap* itemList,
                                  ReportUserDataCallback cb) {
    reportUserDataCallback["login"].push_back(std::move(cb));
    platform().gameSystemLogin("", "", "", lv, level, gold, accountType, itemList, openId, wxName,
                               wxHead);
}

void CoreManager::gameSystemQuery(const std::string& loginId, ReportUserDataCallback cb) {
    reportUserDataCallback["login"].push_back(std::move(cb));
    platform().gameSystemQuery(loginId, "", "", "", 0, 0, 0, 0, nullptr, "", "", "");
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const engine::JavaMap* itemList, ReportUserDataCallback cb) {
    reportUserDataCallback["report"].push_back(std::move(cb));
    platform().gameSystemReport(loginId, lv, level, gold, itemList, "", "");
}

void CoreManager::gameSystemBind(const std::string& loginId, const std::string& accountId,
                                 const std::string& verifyCode, const std::string& accountHead,
                                 const std::string& accountName, int accountType,
                                 ReportUserDataCallback cb) {
    reportUserDataCallback["bind"].push_back(std::move(cb));
    platform().gameSystemBind(loginId, accountId, verifyCode, accountHead, accountName,
                              accountType);
}

void CoreManager::GetPrivacySetting(PrivacyCallback cb) {
    _privacyCallback["setting"].push_back(std::move(cb));
    platform().GetPrivacySetting();
}

void CoreManager::RequirePrivacyAuthorize(PrivacyCallback cb) {
    _privacyCallback["authorize"].push_back(std::move(cb));
    platform().RequirePrivacyAuthorize();
}

void CoreManager::OpenPrivacyContract(PrivacyCallback cb) {
    _privacyCallback["contract"].push_back(std::move(cb));
    platform().OpenPrivacyContract();
}

void CoreManager::OnNeedPrivacyAuthorization(PrivacyCallback cb) {
    _privacyCallback["need"].push_back(std::move(cb));
    platform().OnNeedPrivacyAuthorization();
}

void CoreManager::GetServerTime(TextCallback func) {
    dataCallFun = std::move(func);
    platform().GetServerTime();
}

void CoreManager::AuthCertify(const std::string& name, const std::string& cardId,
                              AuthCertifyCallback func) {
    authCertifyCallBack = std::move(func);
    platform().AuthCertify(name, cardId);
}

void CoreManager::OpenQuestionnaire(const std::string& url, BoolCallback callBack) {
    _surveyCallback = std::move(callBack);
    platform().OpenQuestionnaire(url);
}

void CoreManager::GetAccountLevel(ResultCallback callFun) {
    accountLevelCallBack = std::move(callFun);
    platform().GetAccountLevel();
}

void CoreManager::RequestPermission(const std::vector<std::string>& per, PermissionCallback func) {
    requestPermissionCallBack = std::move(func);
    std::string text;
    for (size_t i = 0; i < per.size(); ++i) {
        text += (i == 0 ? "" : "#") + per[i];
    }
    Log::Debug(kTag, "CoreManager RequestPermission per = " + text);
    platform().RequestPermission(text);
}

// Answers parsed on the spot ------------------------------------------------------------

UpdateInfo CoreManager::GetUpdateInfo() {
    std::string text = platform().getUpdateInfo();
    Log::Debug(kTag, "ApkUpdate coremanager info = " + text);
    UpdateInfo info;
    if (!isBlank(text)) {
        if (std::optional<UpdateInfo> parsed = parseUpdateInfo(text)) {
            info = std::move(*parsed);
        } else {
            ignored("getUpdateInfo", "not an update record", text);
        }
    }
    Log::Debug(kTag, "ApkUpdate UpdateInfo info = " + info.GetServer());
    return info;
}

std::map<std::string, std::string> CoreManager::GetLaunchOption() {
    std::string text = platform().GetLaunchOption();
    Log::Debug(kTag, "GetLaunchOption option 1: " + text);
    std::map<std::string, std::string> options;
    if (text.size() <= 4) {
        return options;
    }
    std::erase(text, '"');
    Log::Debug(kTag, "GetLaunchOption option 2: " + text);
    std::string_view inner =
        text.size() < 2 ? std::string_view() : std::string_view(text).substr(1, text.size() - 2);
    for (const std::string& piece : split(inner, ',', std::string::npos)) {
        // A value may hold ":" itself (a url); only the first one separates.
        std::vector<std::string> keyValue = split(piece, ':', 2);
        options[keyValue[0]] = keyValue.size() > 1 ? keyValue[1] : "";
    }
    return options;
}

SafeArea CoreManager::GetScreenSafeRect() {
    std::string text = platform().GetScreenSafeRect();
    if (isBlank(text)) {
        return {};
    }
    std::optional<SafeArea> area = parseSafeArea(text);
    if (!area) {
        ignored("getScreenSafeRect", "not a safe area", text);
        return {};
    }
    return *area;
}

std::optional<NativeParam> CoreManager::ConvertNativeParam(const engine::RectTransform& rect) {
    engine::Canvas* canvas = rect.rootCanvas();
    if (!canvas) {
        return std::nullopt;
    }
    // The canvas's corners seen from rect: the box a full-canvas child would have there.
    engine::Vec2 min(std::numeric_limits<float>::max());
    engine::Vec2 max(std::numeric_limits<float>::lowest());
    for (const engine::Vec3& corner : canvas->rectTransform().worldCorners()) {
        engine::Vec2 local(rect.transform().inverseTransformPoint(corner));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    NativeParam param;
    param.width = rect.rect().width();
    param.height = rect.rect().height();
    param.winWidth = max.x - min.x;
    param.winHeight = max.y - min.y;
    param.x = 0 - min.x;
    param.y = max.y;
    Log::Debug(kTag, fmt::format("ConvertNativeParam: width:{} height:{} x:{} y:{} winWidth:{} "
                                 "winHeight:{}",
                                 param.width, param.height, param.x, param.y, param.winWidth,
                                 param.winHeight));
    return param;
}

bool CoreManager::SafeAreaCheck(const engine::RectTransform& trans) {
    std::optional<NativeParam> param = ConvertNativeParam(trans);
    if (!param || param->winWidth <= 0 || param->winHeight <= 0) {
        return false;
    }
    SafeArea safe = GetScreenSafeRect();
    float sx = world().screen().width() / param->winWidth;
    float sy = world().screen().height() / param->winHeight;
    return safe.left <= sx * param->x - sx * param->width / 2 &&
           sx * param->x + sx * param->width / 2 <= safe.right &&
           safe.top <= sy * param->y - sy * param->height / 2 &&
           sy * param->y + sy * param->height / 2 <= safe.bottom;
}

// Answers from Java ---------------------------------------------------------------------

void CoreManager::answerQueue(CallbackQueues& queues, const std::string& action, bool ok,
                              const std::string& info, bool keep) {
    auto it = queues.find(action);
    if (it == queues.end() || it->second.empty()) {
        return;
    }
    ResultCallback callback = std::move(it->second.front());
    it->second.pop_front();
    if (keep) {
        it->second.push_back(callback);
    }
    if (callback) {
        callback(ok, info);
    }
}

void CoreManager::GetGameConfigCallBack(std::string text) {
    if (GameConfigCallback callback = take(getGameConfigCallFun)) {
        callback(text == "0");
    }
}

void CoreManager::answerQuestion(CallbackQueues& queues, std::string_view kind,
                                 const std::string& text) {
    std::vector<std::string> parts = split(text, '#', 2);
    if (parts.size() < 2) {
        ignored(kind, "no action#info", text);
        return;
    }
    const std::string& info = parts[1];
    bool ok = parts[0] == "close" ? info != "0" : info.size() > 1;
    answerQueue(queues, parts[0], ok, info);
}

void CoreManager::GetQuestionDataCallBack(std::string text) {
    Log::Debug(kTag, "Question = " + text);
    answerQuestion(dicQuestionFunc, "GetQuestionDataCallBack", text);
}

void CoreManager::GetSurveyDataCallBack(std::string text) {
    Log::Debug(kTag, "Survey = " + text);
    answerQuestion(dicSurveyFunc, "GetSurveyDataCallBack", text);
}

void CoreManager::ApkUpdateCallBack(std::string text) {
    Log::Debug(kTag, "CoreManager ApkUpdateCallBack info = " + text);
    UpdateInfo info;
    if (!isBlank(text)) {
        std::optional<UpdateInfo> parsed = parseUpdateInfo(text);
        if (!parsed) {
            ignored("ApkUpdateCallBack", "not an update record", text);
            return;
        }
        info = std::move(*parsed);
    }
    if (ApkUpdateCallback callback = take(apkUpdateCallback)) {
        callback(std::move(info));
    }
}

void CoreManager::ReportUserDataCallBack(std::string text) {
    Log::Debug(kTag, "CoreManager GameParam ReportUserDataCallBack info = " + text);
    std::vector<std::string> parts = split(text, '#', 3);
    if (parts.size() < 3) {
        ignored("ReportUserDataCallBack", "no action#flag#json", text);
        return;
    }
    std::string json = ToolManager::IsJson(parts[2]) ? parts[2] : "";
    answerQueue(reportUserDataCallback, parts[0], parts[1] != "false", json);
}

void CoreManager::DataCallBack(std::string text) {
    if (TextCallback callback = take(dataCallFun)) {
        callback(std::move(text));
    }
}

void CoreManager::AuthCertifyCallBack(std::string text) {
    Log::Debug(kTag, "CoreManager AuthCertifyCallBack info = " + text);
    std::vector<std::string> parts = split(text, '#', 3);
    std::optional<int> first = parseInt(parts[0]);
    std::optional<int> third = parts.size() == 3 ? parseInt(parts[2]) : std::nullopt;
    if (!first || !third) {
        ignored("AuthCertifyCallBack", "not number#text#number", text);
        return;
    }
    if (AuthCertifyCallback callback = take(authCertifyCallBack)) {
        callback(*first, text, *third);
    }
}

void CoreManager::RequestPermissionsCallBack(std::string text) {
    Log::Debug(kTag, "RequestPermissionsCallBack ret: " + text);
    if (isBlank(text)) {
        return;
    }
    std::optional<Permission> permission = parsePermission(text);
    if (!permission) {
        ignored("RequestPermissionsCallBack", "not a permission record", text);
        return;
    }
    if (PermissionCallback callback = take(requestPermissionCallBack)) {
        callback(permission->status == 0, std::move(*permission));
    }
}

void CoreManager::QuestionnaireCallBack(std::string text) {
    Log::Debug(kTag, "QuestionnaireCallBack info = " + text);
    if (BoolCallback callback = take(_surveyCallback)) {
        callback(text == "true");
    }
}

void CoreManager::AccountLevelCallBack(std::string text) {
    bool ok = !text.empty();
    if (ResultCallback callback = take(accountLevelCallBack)) {
        callback(ok, ok ? text : "-1");
    }
}

void CoreManager::PrivacyCallBack(std::string text) {
    Log::Debug(kTag, "CoreManager GameParam PrivacyCallBack info = " + text);
    std::vector<std::string> parts = split(text, '#', 3);
    if (parts.size() < 3) {
        ignored("PrivacyCallBack", "no action#flag#info", text);
        return;
    }
    answerQueue(_privacyCallback, parts[0], parts[1] != "false", parts[2], parts[0] == "need");
}

std::string CoreManager::getGameConfigXmlByKey(const std::string& key) {
    std::string text = getAssetsFileData(kGameConfigFile);
    if (text.empty()) {
        return "";
    }
    std::string error;
    std::optional<engine::XmlDocument> document = engine::XmlDocument::parse(text, &error);
    if (!document) {
        Log::Error(mTag, std::string(kGameConfigFile) + " is no XML (" + error + "); \"" + key +
                             "\" reads as empty");
        return "";
    }
    std::string channel = GetChannel();
    return document->text({"root", channel, key}).value_or("");
}

}  // namespace posegame::zq
