#include "publisher/zq/CoreAndroid.h"

#include "publisher/zq/AndroidBridge.h"
#include "publisher/zq/AnswerText.h"
#include "publisher/zq/Log.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace posegame::zq {

namespace {

AndroidBridge& java() {
    return AndroidBridge::Instance();
}

/// Whether a version of dotted whole numbers ("2", "2.1", "10.0.3") lies above 2 (an empty
/// one does not); nothing for any other text.
std::optional<bool> isAboveTwo(const std::string& version) {
    if (version.empty()) {
        return false;
    }
    std::vector<std::string> parts = AnswerText::split(version, '.', std::string::npos);
    std::vector<int> numbers;
    for (const std::string& part : parts) {
        std::optional<int> number = AnswerText::parseInt(part);
        if (!number || *number < 0) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    if (numbers[0] != 2) {
        return numbers[0] > 2;
    }
    return std::any_of(numbers.begin() + 1, numbers.end(), [](int n) { return n > 0; });
}

}  // namespace

void CoreAndroid::OpenUserAgreement() {
    java().CallFun("openUserAgreement");
}

void CoreAndroid::OpenPrivacyPolicy() {
    java().CallFun("openPrivacyPolicy");
}

void CoreAndroid::OpenUserAgreementByWeb() {
    java().CallFun("openUserAgreementByWeb");
}

void CoreAndroid::OpenFeedback() {
    java().CallFun("openFeedback");
}

void CoreAndroid::OpenFeedback(const std::string& loginId, const std::string& title) {
    java().CallFun("openFeedback", {loginId, title});
}

void CoreAndroid::SetGameName(const std::string& gameName) {
    java().CallFun("setGameName", {gameName});
}

std::string CoreAndroid::GetAppName() {
    return java().CallFun<std::string>("getAppName");
}

std::string CoreAndroid::GetChannel() {
    return java().CallFun<std::string>("getChannel");
}

std::string CoreAndroid::GetPrjid() {
    return java().CallFun<std::string>("getPrjid");
}

std::string CoreAndroid::GetAppid() {
    return java().CallFun<std::string>("getAppid");
}

std::string CoreAndroid::GetUuid() {
    return java().CallFun<std::string>("getUuid");
}

std::string CoreAndroid::GetOaid() {
    return java().CallFun<std::string>("getOaid");
}

std::string CoreAndroid::GetAndroidId() {
    return java().CallFun<std::string>("getAndroidId");
}

int CoreAndroid::GetNetState() {
    return java().CallFun<int32_t>("getNetState");
}

std::string CoreAndroid::GetPackageName() {
    return java().CallFun<std::string>("getPkgName");
}

std::string CoreAndroid::GetVerName() {
    return java().CallFun<std::string>("getVerName");
}

bool CoreAndroid::GetAuditSwitch() {
    return java().CallFun<bool>("getAuditSwitch");
}

std::string CoreAndroid::GetCustomSwitch(const std::string& key) {
    return java().CallFun<std::string>("getCustomSwitch", {key});
}

int CoreAndroid::GetIsHarmonyOs() {
    return java().CallFun<int32_t>("getIsHarmonyOs");
}

void CoreAndroid::OpenUrl(const std::string& url) {
    java().CallFun("openUrl", {url});
}

void CoreAndroid::OpenInnerUrl(const std::string& url) {
    java().CallFun("openInnerUrl", {url});
}

void CoreAndroid::OpenDialogWeb(const std::string& url, const std::string& title) {
    java().CallFun("openDialogWeb", {url, title});
}

void CoreAndroid::OpenActivityWeb(const std::string& url, const std::string& title) {
    java().CallFun("openActivityWeb", {url, title});
}

void CoreAndroid::CancleNotification(int id) {
    java().CallFun("cancleNotification", {id});
}

void CoreAndroid::InitGameConfig(int version) {
    java().CallFun("initGameConfig", {version});
}

std::string CoreAndroid::GetConfigValue(const std::string& key) {
    return java().CallFun<std::string>("getConfigValue", {key});
}

std::string CoreAndroid::getConfigSorbexValue(const std::string& key) {
    return java().CallFun<std::string>("getConfigSorbexValue", {key});
}

void CoreAndroid::setSceneName(const std::string& name) {
    java().CallFun("setSceneName", {name});
}

void CoreAndroid::openQuestionH5(const std::string& winId) {
    java().CallFun("openQuestionH5", {winId});
}

void CoreAndroid::getQuestionWinConfig() {
    java().CallFun("getQuestionWinConfig");
}

void CoreAndroid::getVerForNet() {
    java().CallFun("getVerForNet");
}

void CoreAndroid::openSurveyH5(const std::string& winId) {
    java().CallFun("openSurveyH5", {winId});
}

void CoreAndroid::getSurveyWinConfig() {
    java().CallFun("getSurveyWinConfig");
}

void CoreAndroid::getSurveyVerForNet() {
    java().CallFun("getSurveyVerForNet");
}

std::string CoreAndroid::getAssetsFileData(const std::string& fileName) {
    return java().CallFun<std::string>("getAssetsFileData", {fileName});
}

std::string CoreAndroid::getUpdateInfo() {
    return java().CallFun<std::string>("getUpdateInfo");
}

int CoreAndroid::openDeepLink(const std::string& openUrl) {
    return java().CallFun<int32_t>("openDeepLink", {openUrl});
}

int CoreAndroid::openZfbDp() {
    return java().CallFun<int32_t>("openZfbDp");
}

void CoreAndroid::ReportUserData(const std::string& openId, const std::string& json) {
    java().CallFun("reportUserData", {openId, json});
}

void CoreAndroid::GetReportUserData(const std::string& openId) {
    java().CallFun("getReportUserData", {openId});
}

bool CoreAndroid::IsExistModule(const std::string& moduleName) {
    return java().CallFun<bool>("isExistModule", {moduleName});
}

void CoreAndroid::GetMailConfig(const std::string& userId) {
    java().CallFun("getMailConfig", {userId});
}

void CoreAndroid::GetBlackConfig(const std::string& userId) {
    java().CallFun("getBlackConfig", {userId});
}

void CoreAndroid::GetLoginNoticeConfig() {
    java().CallFun("getLoginNoticeConfig");
}

void CoreAndroid::GetGameNoticeConfig() {
    java().CallFun("getGameNoticeConfig");
}

int CoreAndroid::GetAuthState() {
    return java().CallFun<int32_t>("authState");
}

void CoreAndroid::AuthCertify(const std::string& name, const std::string& cardId) {
    java().CallFun("certification", {name, cardId});
}

void CoreAndroid::RequestPermission(const std::string& per) {
    java().CallFun("requestPermissions", {per});
}

bool CoreAndroid::GrantedPermission(const std::string& per) {
    return java().CallFun<bool>("grantedPermission", {per});
}

std::string CoreAndroid::GetLaunchOption() {
    return java().CallFun<std::string>("getLaunchOption");
}

void CoreAndroid::OpenQuestionnaire(const std::string& url) {
    java().CallFun("openQuestionnaire", {url});
}

void CoreAndroid::GetAccountLevel() {
    java().CallFun("getAccountLevel");
}

std::string CoreAndroid::GetScreenSafeRect() {
    return java().CallFun<std::string>("getScreenSafeRect");
}

bool CoreAndroid::SpecialScreenCheck() {
    return java().CallFun<bool>("checkHasCutout");
}

void CoreAndroid::OpenActivityPage() {
    java().CallFun("openActivityPage");
}

void CoreAndroid::OpenActivityNotice() {
    java().CallFun("openActivityNotice");
}

void CoreAndroid::OpenRank() {
    java().CallFun("openRank");
}

void CoreAndroid::OpenUserAgreementNoCompany() {
    java().CallFun("openUserAgreementNoCompany");
}

void CoreAndroid::SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                                 int leftCoins) {
    java().CallFun("sumbitRankData", {userId, level, score, usedCoins, leftCoins});
}

std::string CoreAndroid::GetLsn() {
    return java().CallFun<std::string>("getLsn");
}

std::string CoreAndroid::GetCLsn() {
    return java().CallFun<std::string>("getCLsn");
}

std::string CoreAndroid::GetImsi() {
    return java().CallFun<std::string>("getImsi");
}

std::string CoreAndroid::GetImei() {
    return java().CallFun<std::string>("getImei");
}

std::string CoreAndroid::GetAppKey() {
    return java().CallFun<std::string>("getAppKey");
}

void CoreAndroid::OpenMarketPlus(const std::string& url, const std::string& param) {
    java().CallFun("openMarketPlus", {url, param});
}

void CoreAndroid::CloseAccount() {
    java().CallFun("closeAccount");
}

void CoreAndroid::wordFilterUpdate() {
    java().CallFun("wordFilterUpdate");
}

std::string CoreAndroid::wordFilter(const std::string& sentence) {
    return java().CallFun<std::string>("wordFilter", {sentence});
}

int CoreAndroid::getQuestionResState() {
    return java().CallFun<int32_t>("getQuestionResState");
}

int CoreAndroid::getSurveyResState() {
    return java().CallFun<int32_t>("getSurveyResState");
}

std::string CoreAndroid::getBuyChannel() {
    return java().CallFun<std::string>("getBuyChannel");
}

std::string CoreAndroid::getBuyUserId() {
    return java().CallFun<std::string>("getBuyUserId");
}

std::string CoreAndroid::getOpenGLVersion() {
    return java().CallFun<std::string>("getOpenGLVersion");
}

std::string CoreAndroid::getJxid() {
    return java().CallFun<std::string>("getJxid");
}

void CoreAndroid::setIsShowLog(bool flag) {
    java().CallFun("setLogFlag", {flag});
}

std::string CoreAndroid::getTasksActivities() {
    return java().CallFun<std::string>("getTasksActvitys");
}

void CoreAndroid::ShowQmDebugDialog() {
    java().CallFun("showQmDebugDialog");
}

void CoreAndroid::SetLoginId(const std::string& accountId) {
    java().CallFun("setAccountId", {accountId});
}

void CoreAndroid::SetAuthForceClose(bool isForce) {
    java().CallFun("setAuthForceClose", {isForce});
}

void CoreAndroid::GameHolidays() {
    java().CallFun("gameHolidays");
}

void CoreAndroid::PullLaunchAppList(const std::string& url) {
    java().CallFun("pullLaunchAppList", {url});
}

void CoreAndroid::OpenWebGLGame(const std::string& url) {
    java().CallFun("OpenWebGLGame", {url});
}

void CoreAndroid::ReportAbTestAction(const std::string& action) {
    java().CallFun("reportAbTestAction", {action});
}

bool CoreAndroid::IdentityCardVerification(const std::string& cardId) {
    return java().CallFun<bool>("identityCardVerification", {cardId});
}

void CoreAndroid::OpenClientCenter(const std::string& title, const std::string& loginId) {
    java().CallFun("openClientCenter", {title, loginId});
}

bool CoreAndroid::OpenNotificationSettings() {
    return java().CallFun<bool>("openNotificationSettings");
}

void CoreAndroid::OpenDB() {
    java().CallFun("openDB");
}

std::string CoreAndroid::GetCity() {
    return java().CallFun<std::string>("getCity");
}

std::string CoreAndroid::GetIp() {
    return java().CallFun<std::string>("getIp");
}

std::string CoreAndroid::GetHostUrl(const std::string& host, const std::string& pro) {
    return java().CallFun<std::string>("getHostUrl", {host, pro});
}

void CoreAndroid::SetDebug(bool isDebug) {
    java().CallFun("setDebug", {isDebug});
}

bool CoreAndroid::IsPatch() {
    return java().CallFun<bool>("isPatch");
}

namespace {

engine::JavaValue mapOrNull(const engine::JavaMap* map) {
    return map ? engine::JavaValue(*map) : engine::JavaValue();
}

}  // namespace

void CoreAndroid::gameSystemLogin(const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold,
                                  int accountType, const engine::JavaMap* itemList,
                                  const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead) {
    java().CallFun("gameSystemLogin", {pwd, email, userName, lv, level, gold, accountType,
                                       mapOrNull(itemList), wxId, wxName, wxHead});
}

void CoreAndroid::gameSystemQuery(const std::string& loginId, const std::string& pwd,
                                  const std::string& email, const std::string& userName, int lv,
                                  int level, int gold, int accountType,
                                  const engine::JavaMap* itemList, const std::string& wxId,
                                  const std::string& wxName, const std::string& wxHead) {
    java().CallFun("gameSystemQuery", {loginId, pwd, email, userName, lv, level, gold, accountType,
                                       mapOrNull(itemList), wxId, wxName, wxHead});
}

void CoreAndroid::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const engine::JavaMap* itemList, const std::string& goldLog,
                                   const std::string& toolLog) {
    java().CallFun("gameSystemReport",
                   {loginId, lv, level, gold, mapOrNull(itemList), goldLog, toolLog});
}

void CoreAndroid::gameSystemLogin(const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold,
                                  int accountType, const std::string& itemList,
                                  const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead, bool force) {
    java().CallFun("gameSystemLogin", {pwd, email, userName, lv, level, gold, accountType, itemList,
                                       wxId, wxName, wxHead, force});
}

void CoreAndroid::gameSystemQuery(const std::string& loginId, const std::string& pwd,
                                  const std::string& email, const std::string& userName, int lv,
                                  int level, int gold, int accountType, const std::string& itemList,
                                  const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead) {
    java().CallFun("gameSystemQuery", {loginId, pwd, email, userName, lv, level, gold, accountType,
                                       itemList, wxId, wxName, wxHead});
}

void CoreAndroid::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const std::string& itemList, const std::string& goldLog,
                                   const std::string& toolLog) {
    java().CallFun("gameSystemReport", {loginId, lv, level, gold, itemList, goldLog, toolLog});
}

void CoreAndroid::gameSystemBind(const std::string& loginId, const std::string& accountId,
                                 const std::string& verifyCode, const std::string& accountHead,
                                 const std::string& accountName, int accountType) {
    java().CallFun("gameSystemBind",
                   {loginId, accountId, verifyCode, accountHead, accountName, accountType});
}

void CoreAndroid::NotifyNotification(int id, const std::string& body, int64_t fireDate,
                                     int unitInterval, const engine::JavaMap* userinfo) {
    java().CallFun("notifyNotification", {id, body, fireDate, unitInterval, mapOrNull(userinfo)});
}

void CoreAndroid::setGameSystemUrl(const std::string& url, const std::string& version) {
    std::string withSlash = url.ends_with('/') ? url : url + "/";
    std::optional<bool> above = isAboveTwo(version);
    if (!above) {
        Log::Error("Core", "setGameSystemUrl: the version '" + version +
                               "' is not dotted whole numbers; only the url is sent");
    }
    if (above.value_or(false)) {
        java().CallFun("setGameSystemUrl", {withSlash, version});
    } else {
        java().CallFun("setGameSystemUrl", {withSlash});
    }
}

}  // namespace posegame::zq
