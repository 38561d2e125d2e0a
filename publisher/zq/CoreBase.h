#pragma once
// The platform interface of CoreManager: app identity, remote configuration, web pages,
// notifications, questionnaires, user data, permissions and certification as each platform
// offers them. These defaults answer nothing, "", false or 0 (see each); CoreAndroid makes the
// Java calls. Owned by CoreManager; main thread only.

#include "engine/android/JavaValue.h"

#include <cstdint>
#include <string>

namespace posegame::zq {

class CoreBase {
public:
    virtual ~CoreBase() = default;
    virtual void init() {}

    virtual void OpenUserAgreement() {}
    virtual void OpenPrivacyPolicy() {}
    virtual void OpenUserAgreementByWeb() {}
    virtual void OpenFeedback() {}
    virtual void OpenFeedback(const std::string& loginId, const std::string& title) {}
    virtual void SetGameName(const std::string& gameName) {}

    virtual std::string GetAppName() { return ""; }
    virtual std::string GetChannel() { return ""; }
    virtual std::string GetPrjid() { return ""; }
    virtual std::string GetAppid() { return ""; }
    virtual std::string GetUuid() { return ""; }
    virtual std::string GetOaid() { return ""; }
    virtual std::string GetAndroidId() { return ""; }
    /// The network state as the platform numbers it; -1 when unknown.
    virtual int GetNetState() { return -1; }
    virtual std::string GetPackageName() { return ""; }
    virtual std::string GetVerName() { return ""; }
    virtual bool GetAuditSwitch() { return true; }
    virtual std::string GetCustomSwitch(const std::string& key) { return ""; }
    virtual int GetIsHarmonyOs() { return 0; }

    virtual void OpenUrl(const std::string& url) {}
    virtual void OpenInnerUrl(const std::string& url) {}
    virtual void OpenDialogWeb(const std::string& url, const std::string& title) {}
    virtual void OpenActivityWeb(const std::string& url, const std::string& title) {}
    /// A local notification `fireDate` (milliseconds since the epoch), repeated every
    /// `unitInterval` as the platform counts it.
    virtual void NotifyNotification(int id, const std::string& body, int64_t fireDate,
                                    int unitInterval, const engine::JavaMap* userinfo) {}
    virtual void CancleNotification(int id) {}

    virtual void InitGameConfig(int version) {}
    virtual std::string GetConfigValue(const std::string& key) { return ""; }
    virtual std::string getConfigSorbexValue(const std::string& key) { return ""; }
    virtual void setSceneName(const std::string& name) {}

    virtual void openQuestionH5(const std::string& winId) {}
    virtual void getQuestionWinConfig() {}
    virtual void getVerForNet() {}
    virtual void openSurveyH5(const std::string& winId) {}
    virtual void getSurveyWinConfig() {}
    virtual void getSurveyVerForNet() {}

    virtual std::string getAssetsFileData(const std::string& fileName) { return ""; }
    virtual std::string getUpdateInfo() { return ""; }
    virtual int openDeepLink(const std::string& openUrl) { return 0; }
    virtual int openZfbDp() { return 0; }

    virtual void ReportUserData(const std::string& openId, const std::string& json) {}
    virtual void GetReportUserData(const std::string& openId) {}
    virtual void setGameSystemUrl(const std::string& url, const std::string& version) {}
    virtual bool IsExistModule(const std::string& moduleName) { return true; }
    virtual void GetMailConfig(const std::string& userId) {}
    virtual void GetBlackConfig(const std::string& userId) {}
    virtual void GetLoginNoticeConfig() {}
    virtual void GetGameNoticeConfig() {}

    virtual int GetAuthState() { return 0; }
    virtual void AuthCertify(const std::string& name, const std::string& cardId) {}
    virtual void RequestPermission(const std::string& per) {}
    virtual bool GrantedPermission(const std::string& per) { return false; }
    virtual std::string GetLaunchOption() { return ""; }
    virtual void OpenQuestionnaire(const std::string& url) {}
    virtual void GetAccountLevel() {}
    virtual std::string GetScreenSafeRect() { return ""; }
    virtual bool SpecialScreenCheck() { return true; }

    // Accounts on the publisher's game server; an absent itemList is sent as null.
    virtual void gameSystemLogin(const std::string& pwd, const std::string& email,
                                 const std::string& userName, int lv, int level, int gold,
                                 int accountType, const engine::JavaMap* itemList,
                                 const std::string& wxId, const std::string& wxName,
                                 const std::string& wxHead) {}
    virtual void gameSystemQuery(const std::string& loginId, const std::string& pwd,
                                 const std::string& email, const std::string& userName, int lv,
                                 int level, int gold, int accountType,
                                 const engine::JavaMap* itemList, const std::string& wxId,
                                 const std::string& wxName, const std::string& wxHead) {}
    virtual void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                  const engine::JavaMap* itemList, const std::string& goldLog,
                                  const std::string& toolLog) {}
    virtual void gameSystemLogin(const std::string& pwd, const std::string& email,
                                 const std::string& userName, int lv, int level, int gold,
                                 int accountType, const std::string& itemList,
                                 const std::string& wxId, const std::string& wxName,
                                 const std::string& wxHead, bool force) {}
    virtual void gameSystemQuery(const std::string& loginId, const std::string& pwd,
                                 const std::string& email, const std::string& userName, int lv,
                                 int level, int gold, int accountType, const std::string& itemList,
                                 const std::string& wxId, const std::string& wxName,
                                 const std::string& wxHead) {}
    virtual void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                  const std::string& itemList, const std::string& goldLog,
                                  const std::string& toolLog) {}
    virtual void gameSystemBind(const std::string& loginId, const std::string& accountId,
                                const std::string& verifyCode, const std::string& accountHead,
                                const std::string& accountName, int accountType) {}

    // Further pages, identity texts and switches of the SDK.
    virtual void OpenActivityPage() {}
    virtual void OpenActivityNotice() {}
    virtual void OpenRank() {}
    virtual void OpenUserAgreementNoCompany() {}
    virtual void SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                                int leftCoins) {}
    virtual std::string GetLsn() { return ""; }
    virtual std::string GetCLsn() { return ""; }
    virtual std::string GetImsi() { return ""; }
    virtual std::string GetImei() { return ""; }
    virtual std::string GetAppKey() { return ""; }
    virtual void OpenMarketPlus(const std::string& url, const std::string& param) {}
    virtual void CloseAccount() {}
    virtual void wordFilterUpdate() {}
    virtual std::string wordFilter(const std::string& sentence) { return ""; }
    virtual int getQuestionResState() { return 0; }
    virtual int getSurveyResState() { return 0; }
    virtual std::string getBuyChannel() { return ""; }
    virtual std::string getBuyUserId() { return ""; }
    virtual std::string getOpenGLVersion() { return ""; }
    virtual std::string getJxid() { return ""; }
    virtual void setIsShowLog(bool flag) {}
    virtual std::string getTasksActivities() { return ""; }
    virtual void ShowQmDebugDialog() {}
    virtual void SetLoginId(const std::string& accountId) {}
    virtual void SetAuthForceClose(bool isForce) {}
    virtual void GameHolidays() {}
    virtual void PullLaunchAppList(const std::string& url) {}
    virtual void OpenWebGLGame(const std::string& url) {}
    virtual void ReportAbTestAction(const std::string& action) {}
    virtual bool IdentityCardVerification(const std::string& cardId) { return false; }
    virtual void OpenClientCenter(const std::string& title, const std::string& loginId) {}
    virtual bool OpenNotificationSettings() { return false; }
    virtual void OpenDB() {}
    virtual std::string GetCity() { return ""; }
    virtual std::string GetIp() { return ""; }
    virtual std::string GetHostUrl(const std::string& host, const std::string& pro) { return ""; }
    virtual void SetDebug(bool isDebug) {}
    virtual bool IsPatch() { return false; }

    // No platform implements these yet.
    virtual void UpdateWxInfoUserData(const std::string& userId, const std::string& wxName,
                                      const std::string& wxHead) {}
    virtual void ShareConfigUserData(const std::string& userId) {}
    virtual void UpScoreUserData(const std::string& userId, const std::string& score) {}
    virtual void RankListUserData(const std::string& userId, const std::string& pageNum) {}
    virtual void ReceiveAwardUserData(const std::string& userId, const std::string& awardId) {}
    virtual void gameSystemExchangeData(const std::string& loginId, const std::string& code) {}
    virtual void gameSystemInviteShare(const std::string& loginId) {}
    virtual void gameSystemInviteAward(const std::string& loginId) {}
    virtual void gameSystemGiftPanel(const std::string& loginId) {}
    virtual void gameSystemGiftShare(const std::string& loginId) {}
    virtual void gameSystemGiftEnter(const std::string& loginId, const std::string& shareId) {}
    virtual void gameSystemGiftAward(const std::string& loginId) {}
    virtual void gameSystemUpdateWxInfo(const std::string& loginId, const std::string& wxName,
                                        const std::string& wxHead) {}
    virtual void gameSystemGetRankConfig(const std::string& loginId) {}
    virtual void gameSystemUpdateRankScore(const std::string& loginId, int score) {}
    virtual void gameSystemGetRankList(const std::string& loginId, int pageNum) {}
    virtual void gameSystemLockLogin(const std::string& loginId) {}
    virtual void gameSystemGetServerTime() {}
    virtual void CancleNotificationAll() {}
    virtual bool Fastmark() { return false; }
    virtual void JumpComment() {}
    virtual void SetUserDataUrl(const std::string& url) {}
    virtual void CloseAutoAlertUserAuth() {}
    virtual void RealNameAuthStart() {}
    virtual void SetServeTimeUrl(const std::string& url) {}
    virtual bool IsSupportExit() { return false; }
    virtual bool IsSupportRestart() { return false; }
    virtual void RestartMiniProgram() {}
    virtual void ExitMiniProgram() {}
    virtual std::string GetDataCdn() { return ""; }
    virtual std::string GetItem(const std::string& key, const std::string& value) { return value; }
    virtual void AgreePrivacy() {}
    virtual void DisagreePrivacy() {}

    virtual void GetServerTime() {}
    virtual void GetPrivacySetting() {}
    virtual void RequirePrivacyAuthorize() {}
    virtual void OpenPrivacyContract() {}
    virtual void OnNeedPrivacyAuthorization() {}
};

}  // namespace posegame::zq
