#pragma once
// CoreManager's Android side: each operation is one static Java call of the SDK's bridge class
// (AndroidBridge). Operations the Java side lacks keep CoreBase's defaults. Owned by
// CoreManager; main thread only.

#include "publisher/zq/CoreBase.h"

namespace posegame::zq {

class CoreAndroid : public CoreBase {
public:
    void OpenUserAgreement() override;
    void OpenPrivacyPolicy() override;
    void OpenUserAgreementByWeb() override;
    void OpenFeedback() override;
    void OpenFeedback(const std::string& loginId, const std::string& title) override;
    void SetGameName(const std::string& gameName) override;

    std::string GetAppName() override;
    std::string GetChannel() override;
    std::string GetPrjid() override;
    std::string GetAppid() override;
    std::string GetUuid() override;
    std::string GetOaid() override;
    std::string GetAndroidId() override;
    int GetNetState() override;
    std::string GetPackageName() override;
    std::string GetVerName() override;
    bool GetAuditSwitch() override;
    std::string GetCustomSwitch(const std::string& key) override;
    int GetIsHarmonyOs() override;

    void OpenUrl(const std::string& url) override;
    void OpenInnerUrl(const std::string& url) override;
    void OpenDialogWeb(const std::string& url, const std::string& title) override;
    void OpenActivityWeb(const std::string& url, const std::string& title) override;
    /// Sends userinfo as a java.util.HashMap, or nothing (null) without one.
    void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                            const engine::JavaMap* userinfo) override;
    void CancleNotification(int id) override;

    void InitGameConfig(int version) override;
    std::string GetConfigValue(const std::string& key) override;
    std::string getConfigSorbexValue(const std::string& key) override;
    void setSceneName(const std::string& name) override;

    void openQuestionH5(const std::string& winId) override;
    void getQuestionWinConfig() override;
    void getVerForNet() override;
    void openSurveyH5(const std::string& winId) override;
    void getSurveyWinConfig() override;
    void getSurveyVerForNet() override;

    std::string getAssetsFileData(const std::string& fileName) override;
    std::string getUpdateInfo() override;
    int openDeepLink(const std::string& openUrl) override;
    int openZfbDp() override;

    void ReportUserData(const std::string& openId, const std::string& json) override;
    void GetReportUserData(const std::string& openId) override;
    /// Appends "/" to url when missing; sends the version too when it is above 2, compared
    /// number by number ("10" and "2.1" are, "2.0" is not). A version that is not dotted
    /// whole numbers is logged and not sent.
    void setGameSystemUrl(const std::string& url, const std::string& version) override;
    bool IsExistModule(const std::string& moduleName) override;
    void GetMailConfig(const std::string& userId) override;
    void GetBlackConfig(const std::string& userId) override;
    void GetLoginNoticeConfig() override;
    void GetGameNoticeConfig() override;

    int GetAuthState() override;
    void AuthCertify(const std::string& name, const std::string& cardId) override;
    void RequestPermission(const std::string& per) override;
    bool GrantedPermission(const std::string& per) override;
    std::string GetLaunchOption() override;
    void OpenQuestionnaire(const std::string& url) override;
    void GetAccountLevel() override;
    std::string GetScreenSafeRect() override;
    bool SpecialScreenCheck() override;

    void gameSystemLogin(const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const engine::JavaMap* itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead) override;
    void gameSystemQuery(const std::string& loginId, const std::string& pwd,
                         const std::string& email, const std::string& userName, int lv, int level,
                         int gold, int accountType, const engine::JavaMap* itemList,
                         const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead) override;
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                          const engine::JavaMap* itemList, const std::string& goldLog,
                          const std::string& toolLog) override;
    void gameSystemLogin(const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const std::string& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead, bool force) override;
    void gameSystemQuery(const std::string& loginId, const std::string& pwd,
                         const std::string& email, const std::string& userName, int lv, int level,
                         int gold, int accountType, const std::string& itemList,
                         const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead) override;
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                          const std::string& itemList, const std::string& goldLog,
                          const std::string& toolLog) override;
    void gameSystemBind(const std::string& loginId, const std::string& accountId,
                        const std::string& verifyCode, const std::string& accountHead,
                        const std::string& accountName, int accountType) override;

    // Further pages, identity texts and switches of the SDK.
    void OpenActivityPage() override;
    void OpenActivityNotice() override;
    void OpenRank() override;
    void OpenUserAgreementNoCompany() override;
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                        int leftCoins) override;
    std::string GetLsn() override;
    std::string GetCLsn() override;
    std::string GetImsi() override;
    std::string GetImei() override;
    std::string GetAppKey() override;
    void OpenMarketPlus(const std::string& url, const std::string& param) override;
    void CloseAccount() override;
    void wordFilterUpdate() override;
    std::string wordFilter(const std::string& sentence) override;
    int getQuestionResState() override;
    int getSurveyResState() override;
    std::string getBuyChannel() override;
    std::string getBuyUserId() override;
    std::string getOpenGLVersion() override;
    std::string getJxid() override;
    void setIsShowLog(bool flag) override;
    std::string getTasksActivities() override;
    void ShowQmDebugDialog() override;
    void SetLoginId(const std::string& accountId) override;
    void SetAuthForceClose(bool isForce) override;
    void GameHolidays() override;
    void PullLaunchAppList(const std::string& url) override;
    void OpenWebGLGame(const std::string& url) override;
    void ReportAbTestAction(const std::string& action) override;
    bool IdentityCardVerification(const std::string& cardId) override;
    void OpenClientCenter(const std::string& title, const std::string& loginId) override;
    bool OpenNotificationSettings() override;
    void OpenDB() override;
    std::string GetCity() override;
    std::string GetIp() override;
    std::string GetHostUrl(const std::string& host, const std::string& pro) override;
    void SetDebug(bool isDebug) override;
    bool IsPatch() override;
};

}  // namespace posegame::zq
