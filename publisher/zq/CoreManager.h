#pragma once
// The publisher layer's core facade: app identity, remote configuration, web pages,
// questionnaires, user data, permissions and certification, forwarded to CoreBase; Java's
// answers arrive as messages to the object "CoreManager". It also ticks the World's TimerTask
// once a second. One per World (CoreManager::Instance()); main thread only.

#include "publisher/zq/CoreBase.h"
#include "publisher/zq/MonoSingleton.h"
#include "publisher/zq/SafeArea.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace posegame::zq {

/// An app update as the Java side describes it (JSON with these keys).
struct UpdateInfo {
    std::string server;
    std::string progressType;
    std::string flag;
    std::string downurl;
    std::string domain;
    std::string resultCode;
    std::string notifyIcon;
    std::string version;
    std::string tips;

    const std::string& GetServer() const { return server; }
};

struct PermissionItem {
    std::string permission;
    int grantResult = 0;
};

/// The answer to a permission request (JSON with these keys).
struct Permission {
    int requestCode = 0;
    int status = 0;
    std::vector<PermissionItem> list;
};

/// A UI rectangle as the Java side places native views: its size, its pivot's distance from
/// the root canvas's left edge (x) and down from its top edge (y), and the canvas's size, all
/// in the rectangle's own units.
struct NativeParam {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float winWidth = 0;
    float winHeight = 0;
};

/// The publisher's account kinds, as the Java side numbers them (two share 1).
enum class AccountType {
    Travel = 0,
    WeChat = 1,
    DouYin = 1,
    QQ = 2,
    Email = 3,
    Phone = 4,
    Mini = 5,
    Downjoy = 6,
    Vivo = 7,
    AliPay = 8,
    Common = 9,
    Huawei = 10,
    Xiaomi = 11,
    Oppo = 12,
    CopyRight = 13,
};

/// Where a questionnaire's or survey's resources stand (getQuestionResState,
/// getSurveyResState).
enum class SurveyResState { UnLoad = 0, Loading = 1, Loaded = 2, LoadFail = 3 };

enum class DomainType { Game = 0, App = 1 };

class CoreManager : public MonoSingleton<CoreManager, CoreBase> {
public:
    /// Which user data a request is about.
    enum class DataType { Wechat = 1, Game = 2 };

    /// The app's configuration asset, with one element per channel under "root".
    static constexpr const char* kGameConfigFile = "GameConfig.xml";
    using GameConfigCallback = std::function<void(bool success)>;
    /// Questions, surveys, user data and privacy answers: (ok, info or JSON).
    using ResultCallback = std::function<void(bool ok, std::string info)>;
    using QuestionCallback = ResultCallback;
    using SurveyCallback = ResultCallback;
    using ReportUserDataCallback = ResultCallback;
    using PrivacyCallback = ResultCallback;
    using ApkUpdateCallback = std::function<void(UpdateInfo info)>;
    using TextCallback = std::function<void(std::string)>;
    using AuthCertifyCallback = std::function<void(int, std::string, int)>;
    using PermissionCallback = std::function<void(bool granted, Permission permission)>;
    using BoolCallback = std::function<void(bool)>;
    /// Pending callbacks per action, oldest first.
    using CallbackQueues = std::map<std::string, std::deque<ResultCallback>, std::less<>>;

    static void describe(engine::TypeBuilder<CoreManager>& type);
    /// Makes the Android implementation when there is none.
    void init() override;
    /// Counts the frame's scaled duration down from 1 s; at 0 or below ticks the World's
    /// TimerTask once and restarts at 1 s (the remainder is dropped).
    void update() override;

    // Plain forwarding to the platform.
    void OpenUserAgreement() { platform().OpenUserAgreement(); }
    void OpenPrivacyPolicy() { platform().OpenPrivacyPolicy(); }
    void OpenUserAgreementByWeb() { platform().OpenUserAgreementByWeb(); }
    void OpenFeedback() { platform().OpenFeedback(); }
    void OpenFeedback(const std::string& loginId, const std::string& title) {
        platform().OpenFeedback(loginId, title);
    }
    void SetGameName(const std::string& gameName) { platform().SetGameName(gameName); }
    std::string GetAppName() { return platform().GetAppName(); }
    std::string GetChannel() { return platform().GetChannel(); }
    std::string GetPrjid() { return platform().GetPrjid(); }
    std::string GetAppid() { return platform().GetAppid(); }
    std::string GetUuid() { return platform().GetUuid(); }
    std::string GetOaid() { return platform().GetOaid(); }
    std::string GetAndroidId() { return platform().GetAndroidId(); }
    int GetNetState() { return platform().GetNetState(); }
    std::string GetPackageName() { return platform().GetPackageName(); }
    std::string GetVerName() { return platform().GetVerName(); }
    bool GetAuditSwitch() { return platform().GetAuditSwitch(); }
    std::string GetCustomSwitch(const std::string& key) { return platform().GetCustomSwitch(key); }
    std::string GetRedPacketSwitch() { return GetCustomSwitch("redpacket"); }
    int GetIsHarmonyOs() { return platform().GetIsHarmonyOs(); }
    void OpenUrl(const std::string& url) { platform().OpenUrl(url); }
    void OpenInnerUrl(const std::string& url) { platform().OpenInnerUrl(url); }
    void OpenDialogWeb(const std::string& url, const std::string& title) {
        platform().OpenDialogWeb(url, title);
    }
    void OpenActivityWeb(const std::string& url, const std::string& title) {
        platform().OpenActivityWeb(url, title);
    }
    /// `fireDate` in milliseconds since the epoch; `userinfo` may be absent.
    void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                            const engine::JavaMap* userinfo = nullptr) {
        platform().NotifyNotification(id, body, fireDate, unitInterval, userinfo);
    }
    void CancleNotification(int id) { platform().CancleNotification(id); }
    std::string GetConfigValue(const std::string& key) { return platform().GetConfigValue(key); }
    std::string getConfigSorbexValue(const std::string& key) {
        return platform().getConfigSorbexValue(key);
    }
    std::string getAssetsFileData(const std::string& fileName) {
        return platform().getAssetsFileData(fileName);
    }
    /// The app's "GameConfig.xml" (read from its assets through Java): the text of the
    /// element `key` inside the element named after the channel, under "root"; "" when the
    /// file is empty, is no XML (logged) or has no such element.
    std::string getGameConfigXmlByKey(const std::string& key);
    bool openDeepLink(const std::string& url) { return platform().openDeepLink(url) == 1; }
    bool openZfbDp() { return platform().openZfbDp() == 1; }
    void setGameSystemUrl(const std::string& url, const std::string& version) {
        platform().setGameSystemUrl(url, version);
    }
    bool IsExistModule(const std::string& moduleName) {
        return platform().IsExistModule(moduleName);
    }
    int GetAuthState() { return platform().GetAuthState(); }
    int GetAuthSwith() { return GetAuthState(); }
    bool GrantedPermission(const std::string& per) { return platform().GrantedPermission(per); }
    bool SpecialScreenCheck() { return platform().SpecialScreenCheck(); }

    // Further pages, identity texts and switches of the SDK.
    void OpenActivityPage() { platform().OpenActivityPage(); }
    void OpenActivityNotice() { platform().OpenActivityNotice(); }
    void OpenRank() { platform().OpenRank(); }
    void OpenUserAgreementNoCompany() { platform().OpenUserAgreementNoCompany(); }
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                        int leftCoins) {
        platform().SumbitRankData(userId, level, score, usedCoins, leftCoins);
    }
    std::string GetLsn() { return platform().GetLsn(); }
    std::string GetCLsn() { return platform().GetCLsn(); }
    std::string GetImsi() { return platform().GetImsi(); }
    std::string GetImei() { return platform().GetImei(); }
    std::string GetAppKey() { return platform().GetAppKey(); }
    void OpenMarketPlus(const std::string& url, const std::string& param) {
        platform().OpenMarketPlus(url, param);
    }
    void CloseAccount() { platform().CloseAccount(); }
    void wordFilterUpdate() { platform().wordFilterUpdate(); }
    std::string wordFilter(const std::string& sentence) { return platform().wordFilter(sentence); }
    int getQuestionResState() { return platform().getQuestionResState(); }
    int getSurveyResState() { return platform().getSurveyResState(); }
    std::string getBuyChannel() { return platform().getBuyChannel(); }
    std::string getBuyUserId() { return platform().getBuyUserId(); }
    std::string getOpenGLVersion() { return platform().getOpenGLVersion(); }
    std::string getJxid() { return platform().getJxid(); }
    void setIsShowLog(bool flag) { platform().setIsShowLog(flag); }
    std::string getTasksActivities() { return platform().getTasksActivities(); }
    void ShowQmDebugDialog() { platform().ShowQmDebugDialog(); }
    void SetLoginId(const std::string& accountId) { platform().SetLoginId(accountId); }
    void SetAuthForceClose(bool isForce) { platform().SetAuthForceClose(isForce); }
    void GameHolidays() { platform().GameHolidays(); }
    void PullLaunchAppList(const std::string& url) { platform().PullLaunchAppList(url); }
    void OpenWebGLGame(const std::string& url) { platform().OpenWebGLGame(url); }
    void ReportAbTestAction(const std::string& action) { platform().ReportAbTestAction(action); }
    bool IdentityCardVerification(const std::string& cardId) {
        return platform().IdentityCardVerification(cardId);
    }
    void OpenClientCenter(const std::string& title, const std::string& loginId) {
        platform().OpenClientCenter(title, loginId);
    }
    bool OpenNotificationSettings() { return platform().OpenNotificationSettings(); }
    void OpenDB() { platform().OpenDB(); }
    std::string GetCity() { return platform().GetCity(); }
    std::string GetIp() { return platform().GetIp(); }
    std::string GetHostUrl(const std::string& host, const std::string& pro) {
        return platform().GetHostUrl(host, pro);
    }
    void SetDebug(bool isDebug) { platform().SetDebug(isDebug); }
    bool IsPatch() { return platform().IsPatch(); }

    // Requests answered by a message.
    /// Keeps callFun for the "GetGameConfigCallBack" answer; the game passes version 1.
    void InitGameConfig(int version, GameConfigCallback callFun);
    /// Only keeps callFun; no answer calls it.
    void SetOnNewConfigFectched(GameConfigCallback callFun) {
        onNewConfigFetched_ = std::move(callFun);
    }
    void openQuestionH5(const std::string& winId, QuestionCallback func);
    void getQuestionWinConfig(QuestionCallback func);
    void getVerForNet(QuestionCallback func);
    void openSurveyH5(const std::string& winId, SurveyCallback func);
    void getSurveyWinConfig(SurveyCallback func);
    void getSurveyVerForNet(SurveyCallback func);
    void ReportUserData(const std::string& userId, const std::string& json,
                        ReportUserDataCallback cb);
    void GetReportUserData(const std::string& userId, ReportUserDataCallback cb);
    void GetMailConfig(const std::string& userId, ReportUserDataCallback cb);
    void GetBlackConfig(const std::string& userId, ReportUserDataCallback cb);
    void GetLoginNoticeConfig(ReportUserDataCallback cb);
    void GetGameNoticeConfig(ReportUserDataCallback cb);
    /// Logs in with the wx identity (openId as wxId) and no password, e-mail or user name.
    void gameSystemLogin(const std::string& openId, const std::string& wxName,
                         const std::string& wxHead, int accountType, int lv, int level, int gold,
                         const engine::JavaMap* itemList, ReportUserDataCallback cb);
    /// Asks for the account of loginId; every other field empty or 0.
    void gameSystemQuery(const std::string& loginId, ReportUserDataCallback cb);
    /// Reports progress with empty gold and tool logs.
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                          const engine::JavaMap* itemList, ReportUserDataCallback cb);
    void gameSystemBind(const std::string& loginId, const std::string& accountId,
                        const std::string& verifyCode, const std::string& accountHead,
                        const std::string& accountName, int accountType, ReportUserDataCallback cb);
    /// The login with the item list as text; `force` as the server takes it.
    void gameSystemLogin(const std::string& openId, const std::string& wxName,
                         const std::string& wxHead, int accountType, int lv, int level, int gold,
                         const std::string& itemList, bool force, ReportUserDataCallback cb);
    /// Asks for an account with every field given, the item list as a map (may be absent)...
    void gameSystemQuery(const std::string& loginId, const std::string& pwd,
                         const std::string& email, const std::string& userName, int lv, int level,
                         int gold, int accountType, const engine::JavaMap* itemList,
                         const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead, ReportUserDataCallback cb);
    /// ...or as text.
    void gameSystemQuery(const std::string& loginId, const std::string& pwd,
                         const std::string& email, const std::string& userName, int lv, int level,
                         int gold, int accountType, const std::string& itemList,
                         const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead, ReportUserDataCallback cb);
    /// Reports progress with the item list as text and the gold and tool logs.
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                          const std::string& itemList, const std::string& goldLog,
                          const std::string& toolLog, ReportUserDataCallback cb);

    // User data and game-server requests no platform answers yet: each queues its callback
    // under its action, where a "ReportUserDataCallBack" answer with that action would reach it.
    void UpdateWxInfoUserData(const std::string& userId, const std::string& wxName,
                              const std::string& wxHead, ReportUserDataCallback cb);
    void ShareConfigUserData(const std::string& userId, ReportUserDataCallback cb);
    /// The score is sent as decimal text.
    void UpScoreUserData(const std::string& userId, int score, ReportUserDataCallback cb);
    /// The page is sent as decimal text.
    void RankListUserData(const std::string& userId, int pageNum, ReportUserDataCallback cb);
    void ReceiveAwardUserData(const std::string& userId, const std::string& awardId,
                              ReportUserDataCallback cb);
    void gameSystemExchangeData(const std::string& loginId, const std::string& code,
                                ReportUserDataCallback cb);
    void gameSystemInviteShare(const std::string& loginId, ReportUserDataCallback cb);
    void gameSystemInviteAward(const std::string& loginId, ReportUserDataCallback cb);
    void gameSystemGiftPanel(const std::string& loginId, ReportUserDataCallback cb);
    void gameSystemGiftShare(const std::string& loginId, ReportUserDataCallback cb);
    void gameSystemGiftEnter(const std::string& loginId, const std::string& shareId,
                             ReportUserDataCallback cb);
    void gameSystemGiftAward(const std::string& loginId, ReportUserDataCallback cb);
    void gameSystemUpdateWxInfo(const std::string& loginId, const std::string& wxName,
                                const std::string& wxHead, ReportUserDataCallback cb);
    void gameSystemGetRankConfig(const std::string& loginId, ReportUserDataCallback cb);
    void gameSystemUpdateRankScore(const std::string& loginId, int score,
                                   ReportUserDataCallback cb);
    void gameSystemGetRankList(const std::string& loginId, int pageNum, ReportUserDataCallback cb);
    void gameSystemLockLogin(const std::string& loginId, ReportUserDataCallback cb);
    void gameSystemGetServerTime(ReportUserDataCallback cb);

    // Operations no platform implements yet: they forward to CoreBase's defaults.
    void CancleNotificationAll() { platform().CancleNotificationAll(); }
    bool Fastmark() { return platform().Fastmark(); }
    void JumpComment() { platform().JumpComment(); }
    void SetUserDataUrl(const std::string& url) { platform().SetUserDataUrl(url); }
    void CloseAutoAlertUserAuth() { platform().CloseAutoAlertUserAuth(); }
    void RealNameAuthStart() { platform().RealNameAuthStart(); }
    void SetServeTimeUrl(const std::string& url) { platform().SetServeTimeUrl(url); }
    bool IsSupportExit() { return platform().IsSupportExit(); }
    bool IsSupportRestart() { return platform().IsSupportRestart(); }
    void RestartMiniProgram() { platform().RestartMiniProgram(); }
    void ExitMiniProgram() { platform().ExitMiniProgram(); }
    std::string GetDataCdn() { return platform().GetDataCdn(); }
    /// The stored item `key`; `value` where nothing is stored.
    std::string GetItem(const std::string& key, const std::string& value) {
        return platform().GetItem(key, value);
    }
    void AgreePrivacy() { platform().AgreePrivacy(); }
    void DisagreePrivacy() { platform().DisagreePrivacy(); }

    void GetPrivacySetting(PrivacyCallback cb);
    void RequirePrivacyAuthorize(PrivacyCallback cb);
    void OpenPrivacyContract(PrivacyCallback cb);
    /// The callback answers every later "need" message, not just the next one.
    void OnNeedPrivacyAuthorization(PrivacyCallback cb);
    /// Single-slot requests: a new one replaces the callback still waiting.
    void GetServerTime(TextCallback func);
    void AuthCertify(const std::string& name, const std::string& cardId, AuthCertifyCallback func);
    void OpenQuestionnaire(const std::string& url, BoolCallback callBack);
    void GetAccountLevel(ResultCallback callFun);
    void SetApkUpdateInfoCallBack(ApkUpdateCallback callFun) {
        apkUpdateCallback = std::move(callFun);
    }
    /// Sends one permission as it is, several joined with "#".
    void RequestPermission(const std::vector<std::string>& per, PermissionCallback func);

    // Answers parsed on the spot.
    /// The pending app update; empty when the Java text is blank or not an update record.
    UpdateInfo GetUpdateInfo();
    /// The launch options: the Java text without quotes and its outer characters, split at ","
    /// into key:value pieces (a piece without ":" has an empty value).
    std::map<std::string, std::string> GetLaunchOption();
    /// The safe area in pixels; empty when the Java text is blank or malformed.
    SafeArea GetScreenSafeRect();
    /// Where `rect` lies on its root canvas; nothing when it is on no canvas.
    std::optional<NativeParam> ConvertNativeParam(const engine::RectTransform& rect);
    /// True when `trans`, scaled from canvas units to screen pixels, lies inside the safe area
    /// the Java side reports; false when it is on no canvas.
    bool SafeAreaCheck(const engine::RectTransform& trans);

    // Answers from Java (messages to "CoreManager"), formats as the Java side sends them.
    void GetGameConfigCallBack(std::string text);
    void GetQuestionDataCallBack(std::string text);
    void GetSurveyDataCallBack(std::string text);
    void ApkUpdateCallBack(std::string text);
    void ReportUserDataCallBack(std::string text);
    void DataCallBack(std::string text);
    void AuthCertifyCallBack(std::string text);
    void RequestPermissionsCallBack(std::string text);
    void QuestionnaireCallBack(std::string text);
    void AccountLevelCallBack(std::string text);
    void PrivacyCallBack(std::string text);
    /// Java asks for the active scene's name; it is sent with "setSceneName". The text is
    /// not used.
    void GetSceneNameCallBack(std::string text = "");

    /// Seconds until the next timer tick.
    float timer = 1;
    GameConfigCallback getGameConfigCallFun;
    CallbackQueues dicQuestionFunc;
    CallbackQueues dicSurveyFunc;
    ApkUpdateCallback apkUpdateCallback;
    CallbackQueues reportUserDataCallback;
    TextCallback dataCallFun;
    AuthCertifyCallback authCertifyCallBack;
    PermissionCallback requestPermissionCallBack;
    BoolCallback _surveyCallback;
    ResultCallback accountLevelCallBack;
    CallbackQueues _privacyCallback;

private:
    /// Calls the oldest callback waiting under `action` (and queues it again when `keep`); an
    /// action nothing waits for is logged under `answer`.
    void answerQueue(CallbackQueues& queues, std::string_view answer, const std::string& action,
                     bool ok, const std::string& info, bool keep = false);
    void answerQuestion(CallbackQueues& queues, std::string_view answer, const std::string& text);
    /// Queues `cb` under `action` for the "ReportUserDataCallBack" answer.
    void waitForUserData(const char* action, ReportUserDataCallback cb) {
        reportUserDataCallback[action].push_back(std::move(cb));
    }

    GameConfigCallback onNewConfigFetched_;
};

}  // namespace posegame::zq
