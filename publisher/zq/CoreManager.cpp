/*
 * Passes the game's requests to the platform object and hands the answers, which arrive later as
 * plain text, to the callbacks waiting for them. A request stores its callback first, in a single
 * slot or in a queue keyed by an action word, and then calls the platform. The answer methods,
 * registered by name, split or parse the text and take the callback out again, so queued requests
 * that share an action are answered in the order they were made. A few getters parse a returned
 * text on the spot and fall back to a default. The rest creates the platform interface, drives a
 * heartbeat and reads channel settings from an XML asset.
 */
#include "publisher/zq/CoreManager.h"

#include "engine/json/JsonReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/xml/XmlDocument.h"
#include "publisher/zq/AnswerText.h"
#include "publisher/zq/CoreAndroid.h"
#include "publisher/zq/Log.h"
#include "publisher/zq/TimerTask.h"
#include "publisher/zq/ToolManager.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <limits>

namespace posegame::zq {

namespace {

constexpr std::string_view kTag = "Core";

void ignored(std::string_view answer, std::string_view why, std::string_view text) {
    AnswerText::ignored(kTag, answer, why, text);
}

/// The callback in `slot`, which is cleared; an empty slot is logged under `answer`.
template <class Callback>
Callback take(Callback& slot, std::string_view answer) {
    return AnswerText::take(slot, kTag, answer);
}

// Gives a whole record or none: a text that is no object, or one field that makes read throw,
// yields nullopt, so callers don't see a half-filled UpdateInfo.
std::optional<UpdateInfo> parseUpdateInfo(std::string_view text) {
    std::optional<nlohmann::json> json = AnswerText::parseObject(text);
    if (!json) {
        return std::nullopt;
    }
    UpdateInfo info;
    try {
        AnswerText::read(*json, "server", info.server);
        AnswerText::read(*json, "progressType", info.progressType);
        AnswerText::read(*json, "flag", info.flag);
        AnswerText::read(*json, "downurl", info.downurl);
        AnswerText::read(*json, "domain", info.domain);
        AnswerText::read(*json, "resultCode", info.resultCode);
        AnswerText::read(*json, "notifyIcon", info.notifyIcon);
        AnswerText::read(*json, "version", info.version);
        AnswerText::read(*json, "tips", info.tips);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return info;
}

std::optional<Permission> parsePermission(std::string_view text) {
    std::optional<nlohmann::json> json = AnswerText::parseObject(text);
    if (!json) {
        return std::nullopt;
    }
    Permission permission;
    try {
        AnswerText::read(*json, "requestCode", permission.requestCode);
        AnswerText::read(*json, "status", permission.status);
        // A missing or null "list" is accepted and leaves the permission list empty. A "list" of
        // another type than array makes get throw, which discards the whole record through the
        // catch below. The vector that get returns is a temporary, kept alive by the range-for
        // until the loop ends.
        if (auto list = json->find("list"); list != json->end() && !list->is_null()) {
            for (const nlohmann::json& entry : list->get<std::vector<nlohmann::json>>()) {
                PermissionItem item;
                AnswerText::read(entry, "permission", item.permission);
                AnswerText::read(entry, "grantResult", item.grantResult);
                permission.list.push_back(std::move(item));
            }
        }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return permission;
}

std::optional<SafeArea> parseSafeArea(std::string_view text) {
    std::optional<nlohmann::json> json = AnswerText::parseObject(text);
    if (!json) {
        return std::nullopt;
    }
    SafeArea area;
    try {
        AnswerText::read(*json, "left", area.left);
        AnswerText::read(*json, "top", area.top);
        AnswerText::read(*json, "right", area.right);
        AnswerText::read(*json, "bottom", area.bottom);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return area;
}

}  // namespace

// Ties the text names to the twelve answer methods, which share one shape: a single std::string
// taken by value. A new answer method has to be added here too before it can be found by name, and
// renaming a string changes what the sending side must use.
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
        .method("PrivacyCallBack", &CoreManager::PrivacyCallBack)
        .method("GetSceneNameCallBack", &CoreManager::GetSceneNameCallBack);
}

void CoreManager::init() {
    // Makes a repeated call harmless: the interface created first is kept and is not initialised
    // again.
    if (!mInterface) {
        mInterface = std::make_unique<CoreAndroid>();
        mInterface->init();
    }
}

void CoreManager::update() {
    // Counts down by the frame time and beats when it reaches zero. The timer is set back to 1,
    // not increased by 1, so overshoot is dropped: at 0.25 left, a frame of 0.5 gives -0.25, one
    // beat, and a full 1 to wait. A very long frame therefore causes one beat, not several.
    timer -= time().deltaTime();
    if (timer <= 0) {
        world().service<TimerTask>().HeartBeat();
        timer = 1;
    }
}

// Requests ------------------------------------------------------------------------------

void CoreManager::InitGameConfig(int version, GameConfigCallback callFun) {
    // One slot holds one waiting caller: a second call before the answer replaces the first
    // callback, which is then not called. The slot is filled before the platform call so that an
    // answer arriving during that call already finds it. The other requests keep the same order.
    getGameConfigCallFun = std::move(callFun);
    platform().InitGameConfig(version);
}

void CoreManager::openQuestionH5(const std::string& winId, QuestionCallback func) {
    // The key has to equal the action word before the '#' in the answer, since answerQueue looks
    // the queue up by that word. An answer "close#1" thus goes to the oldest callback waiting
    // under "close".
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
    // Surveys use the same action words as questions but a map of their own, so a survey's "close"
    // answer can't reach a callback that waits for a question window.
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
    // The word given here is the action that ReportUserDataCallBack expects as the first part of
    // the answer. It names the kind of request and not the single call, so two requests under one
    // word are told apart by their order alone.
    waitForUserData("update", std::move(cb));
    platform().ReportUserData(userId, json);
}

void CoreManager::GetReportUserData(const std::string& userId, ReportUserDataCallback cb) {
    waitForUserData("getinfo", std::move(cb));
    platform().GetReportUserData(userId);
}

void CoreManager::GetMailConfig(const std::string& userId, ReportUserDataCallback cb) {
    waitForUserData("mail", std::move(cb));
    platform().GetMailConfig(userId);
}

void CoreManager::GetBlackConfig(const std::string& userId, ReportUserDataCallback cb) {
    waitForUserData("black", std::move(cb));
    platform().GetBlackConfig(userId);
}

void CoreManager::GetLoginNoticeConfig(ReportUserDataCallback cb) {
    waitForUserData("loginNotice", std::move(cb));
    platform().GetLoginNoticeConfig();
}

void CoreManager::GetGameNoticeConfig(ReportUserDataCallback cb) {
    waitForUserData("gameNotice", std::move(cb));
    platform().GetGameNoticeConfig();
}

void CoreManager::gameSystemLogin(const std::string& openId, const std::string& wxName,
                                  const std::string& wxHead, int accountType, int lv, int level,
                                  int gold, const engine::JavaMap* itemList,
                                  ReportUserDataCallback cb) {
    waitForUserData("login", std::move(cb));
    // The argument order differs from this method's own: accountType moves from before lv to after
    // gold, and the openId, wxName and wxHead group goes behind itemList. The four numbers are all
    // int, so a swap among them would still compile.
    platform().gameSystemLogin("", "", "", lv, level, gold, accountType, itemList, openId, wxName,
                               wxHead);
}

void CoreManager::gameSystemQuery(const std::string& loginId, ReportUserDataCallback cb) {
    // Waits under "login", like gameSystemLogin. With a login and a query both pending, the first
    // "login" answer goes to whichever was sent first, whatever it contains.
    waitForUserData("login", std::move(cb));
    platform().gameSystemQuery(loginId, "", "", "", 0, 0, 0, 0, nullptr, "", "", "");
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const engine::JavaMap* itemList, ReportUserDataCallback cb) {
    waitForUserData("report", std::move(cb));
    platform().gameSystemReport(loginId, lv, level, gold, itemList, "", "");
}

void CoreManager::gameSystemBind(const std::string& loginId, const std::string& accountId,
                                 const std::string& verifyCode, const std::string& accountHead,
                                 const std::string& accountName, int accountType,
                                 ReportUserDataCallback cb) {
    waitForUserData("bind", std::move(cb));
    platform().gameSystemBind(loginId, accountId, verifyCode, accountHead, accountName,
                              accountType);
}

void CoreManager::gameSystemLogin(const std::string& openId, const std::string& wxName,
                                  const std::string& wxHead, int accountType, int lv, int level,
                                  int gold, const std::string& itemList, bool force,
                                  ReportUserDataCallback cb) {
    waitForUserData("login", std::move(cb));
    platform().gameSystemLogin("", "", "", lv, level, gold, accountType, itemList, openId, wxName,
                               wxHead, force);
}

void CoreManager::gameSystemQuery(const std::string& loginId, const std::string& pwd,
                                  const std::string& email, const std::string& userName, int lv,
                                  int level, int gold, int accountType,
                                  const engine::JavaMap* itemList, const std::string& wxId,
                                  const std::string& wxName, const std::string& wxHead,
                                  ReportUserDataCallback cb) {
    waitForUserData("login", std::move(cb));
    platform().gameSystemQuery(loginId, pwd, email, userName, lv, level, gold, accountType,
                               itemList, wxId, wxName, wxHead);
}

void CoreManager::gameSystemQuery(const std::string& loginId, const std::string& pwd,
                                  const std::string& email, const std::string& userName, int lv,
                                  int level, int gold, int accountType, const std::string& itemList,
                                  const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead, ReportUserDataCallback cb) {
    waitForUserData("login", std::move(cb));
    platform().gameSystemQuery(loginId, pwd, email, userName, lv, level, gold, accountType,
                               itemList, wxId, wxName, wxHead);
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold,
                                   const std::string& itemList, const std::string& goldLog,
                                   const std::string& toolLog, ReportUserDataCallback cb) {
    waitForUserData("report", std::move(cb));
    platform().gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

void CoreManager::UpdateWxInfoUserData(const std::string& userId, const std::string& wxName,
                                       const std::string& wxHead, ReportUserDataCallback cb) {
    // Shares the action "updateWxInfo" with gameSystemUpdateWxInfo, so the callbacks of both
    // requests stand in one line and are served by age.
    waitForUserData("updateWxInfo", std::move(cb));
    platform().UpdateWxInfoUserData(userId, wxName, wxHead);
}

void CoreManager::ShareConfigUserData(const std::string& userId, ReportUserDataCallback cb) {
    waitForUserData("shareConfig", std::move(cb));
    platform().ShareConfigUserData(userId);
}

void CoreManager::UpScoreUserData(const std::string& userId, int score, ReportUserDataCallback cb) {
    waitForUserData("upScore", std::move(cb));
    // The score travels as decimal text here, 1200 as "1200", and the answer is awaited under
    // "upScore". gameSystemUpdateRankScore passes the int itself and waits under "rankUpScore", so
    // the two can't take each other's answers.
    platform().UpScoreUserData(userId, std::to_string(score));
}

void CoreManager::RankListUserData(const std::string& userId, int pageNum,
                                   ReportUserDataCallback cb) {
    // Both this request and gameSystemGetRankList wait under "rankList", although one sends the
    // page as text and the other as a number. Answers are matched to them by order of sending.
    waitForUserData("rankList", std::move(cb));
    platform().RankListUserData(userId, std::to_string(pageNum));
}

void CoreManager::ReceiveAwardUserData(const std::string& userId, const std::string& awardId,
                                       ReportUserDataCallback cb) {
    waitForUserData("receiveAward", std::move(cb));
    platform().ReceiveAwardUserData(userId, awardId);
}

void CoreManager::gameSystemExchangeData(const std::string& loginId, const std::string& code,
                                         ReportUserDataCallback cb) {
    waitForUserData("exchange", std::move(cb));
    platform().gameSystemExchangeData(loginId, code);
}

void CoreManager::gameSystemInviteShare(const std::string& loginId, ReportUserDataCallback cb) {
    waitForUserData("inviteShare", std::move(cb));
    platform().gameSystemInviteShare(loginId);
}

void CoreManager::gameSystemInviteAward(const std::string& loginId, ReportUserDataCallback cb) {
    waitForUserData("inviteAward", std::move(cb));
    platform().gameSystemInviteAward(loginId);
}

void CoreManager::gameSystemGiftPanel(const std::string& loginId, ReportUserDataCallback cb) {
    waitForUserData("giftPanel", std::move(cb));
    platform().gameSystemGiftPanel(loginId);
}

void CoreManager::gameSystemGiftShare(const std::string& loginId, ReportUserDataCallback cb) {
    waitForUserData("giftShare", std::move(cb));
    platform().gameSystemGiftShare(loginId);
}

void CoreManager::gameSystemGiftEnter(const std::string& loginId, const std::string& shareId,
                                      ReportUserDataCallback cb) {
    waitForUserData("giftEnter", std::move(cb));
    platform().gameSystemGiftEnter(loginId, shareId);
}

void CoreManager::gameSystemGiftAward(const std::string& loginId, ReportUserDataCallback cb) {
    waitForUserData("giftAward", std::move(cb));
    platform().gameSystemGiftAward(loginId);
}

void CoreManager::gameSystemUpdateWxInfo(const std::string& loginId, const std::string& wxName,
                                         const std::string& wxHead, ReportUserDataCallback cb) {
    waitForUserData("updateWxInfo", std::move(cb));
    platform().gameSystemUpdateWxInfo(loginId, wxName, wxHead);
}

void CoreManager::gameSystemGetRankConfig(const std::string& loginId, ReportUserDataCallback cb) {
    waitForUserData("rankConfig", std::move(cb));
    platform().gameSystemGetRankConfig(loginId);
}

void CoreManager::gameSystemUpdateRankScore(const std::string& loginId, int score,
                                            ReportUserDataCallback cb) {
    waitForUserData("rankUpScore", std::move(cb));
    platform().gameSystemUpdateRankScore(loginId, score);
}

void CoreManager::gameSystemGetRankList(const std::string& loginId, int pageNum,
                                        ReportUserDataCallback cb) {
    waitForUserData("rankList", std::move(cb));
    platform().gameSystemGetRankList(loginId, pageNum);
}

void CoreManager::gameSystemLockLogin(const std::string& loginId, ReportUserDataCallback cb) {
    waitForUserData("lock", std::move(cb));
    platform().gameSystemLockLogin(loginId);
}

void CoreManager::gameSystemGetServerTime(ReportUserDataCallback cb) {
    waitForUserData("time", std::move(cb));
    platform().gameSystemGetServerTime();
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
    // Unlike the other privacy actions, a "need" callback stays registered after an answer,
    // because PrivacyCallBack asks answerQueue to keep it. Calling this again therefore adds a
    // further callback and does not replace the earlier one.
    _privacyCallback["need"].push_back(std::move(cb));
    platform().OnNeedPrivacyAuthorization();
}

void CoreManager::GetServerTime(TextCallback func) {
    // Uses the general text slot that DataCallBack empties; the answer is handed over unparsed, so
    // the callback has to interpret it.
    dataCallFun = std::move(func);
    platform().GetServerTime();
}

void CoreManager::AuthCertify(const std::string& name, const std::string& cardId,
                              AuthCertifyCallback func) {
    authCertifyCallBack = std::move(func);
    platform().AuthCertify(name, cardId);
}

void CoreManager::OpenQuestionnaire(const std::string& url, BoolCallback callBack) {
    // Despite its name this slot has nothing to do with the survey queues: QuestionnaireCallBack
    // answers it, with true for the exact text "true" and false for anything else.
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
    // Joins the names with '#' and no trailing separator: {"A", "B"} becomes "A#B", a single name
    // is sent as it is, and an empty list sends an empty text.
    for (size_t i = 0; i < per.size(); ++i) {
        text += (i == 0 ? "" : "#") + per[i];
    }
    Log::Debug(kTag, "CoreManager RequestPermission per = " + text);
    platform().RequestPermission(text);
}

// Answers parsed on the spot ------------------------------------------------------------

UpdateInfo CoreManager::GetUpdateInfo() {
    // Returns a default UpdateInfo both for a blank text and for one that can't be parsed; the
    // second case is logged, but the caller can't tell the two apart.
    std::string text = platform().getUpdateInfo();
    Log::Debug(kTag, "ApkUpdate coremanager info = " + text);
    UpdateInfo info;
    if (!AnswerText::isBlank(text)) {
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
    // Removing the quotes can leave fewer than two characters even though the text passed the
    // length check above: five quotes leave nothing. substr(1) on an empty view would throw, hence
    // the test. The view points into text, which must stay unchanged while the loop runs.
    std::string_view inner =
        text.size() < 2 ? std::string_view() : std::string_view(text).substr(1, text.size() - 2);
    for (const std::string& piece : AnswerText::split(inner, ',', std::string::npos)) {
        // A value may hold ":" itself (a url); only the first one separates.
        std::vector<std::string> keyValue = AnswerText::split(piece, ':', 2);
        options[keyValue[0]] = keyValue.size() > 1 ? keyValue[1] : "";
    }
    return options;
}

SafeArea CoreManager::GetScreenSafeRect() {
    std::string text = platform().GetScreenSafeRect();
    // A blank text is a normal case and yields the default area without a log line; an unreadable
    // one yields the same area but is logged.
    if (AnswerText::isBlank(text)) {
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
    // Without a root canvas there is nothing to measure against, so the caller gets nullopt and
    // has to test for it.
    engine::Canvas* canvas = rect.rootCanvas();
    if (!canvas) {
        return std::nullopt;
    }
    // The canvas's corners seen from rect: the box a full-canvas child would have there.
    engine::Vec2 min(std::numeric_limits<float>::max());
    // lowest() is the most negative float. The smallest positive one, min(), would be wrong as a
    // start, because corners with negative coordinates would then never become the maximum.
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
    // x is the distance from the canvas's left edge to rect's local origin, and y the distance
    // from the top edge down to it, which turns the upward y axis round. With corners from (-300,
    // -900) to (780, 1020), winWidth is 1080, winHeight 1920, x 300 and y 1020. All values are in
    // rect's local units, so a scaled rect sees a canvas of another size.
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
    // Besides the missing canvas, this keeps zero and negative sizes out of the two divisions
    // below.
    if (!param || param->winWidth <= 0 || param->winHeight <= 0) {
        return false;
    }
    SafeArea safe = GetScreenSafeRect();
    float sx = world().screen().width() / param->winWidth;
    float sy = world().screen().height() / param->winHeight;
    // sx and sy turn local units into screen units, and the box reaches half its size to each side
    // of (x, y), which presumes that rect's origin lies at its centre. On a screen 1080 wide with
    // winWidth 540, sx is 2, so x 100 and width 60 cover 140 to 260. right and bottom are compared
    // as positions, not as margins from the far edges, and touching a limit still counts as
    // inside.
    return safe.left <= sx * param->x - sx * param->width / 2 &&
           sx * param->x + sx * param->width / 2 <= safe.right &&
           safe.top <= sy * param->y - sy * param->height / 2 &&
           sy * param->y + sy * param->height / 2 <= safe.bottom;
}

// Answers from Java ---------------------------------------------------------------------

void CoreManager::answerQueue(CallbackQueues& queues, std::string_view answer,
                              const std::string& action, bool ok, const std::string& info,
                              bool keep) {
    // find is used instead of operator[] so that an unknown action doesn't add an empty queue to
    // the map. An answer nobody waits for is logged and dropped.
    auto it = queues.find(action);
    if (it == queues.end() || it->second.empty()) {
        ignored(answer, "no request waits for the action '" + action + "'", "");
        return;
    }
    // The callback leaves the queue before it runs, so it may itself send a request that adds to
    // the same queue. Nothing after the call touches the iterator or the queue.
    ResultCallback callback = std::move(it->second.front());
    it->second.pop_front();
    // A kept callback goes to the back, not the front. A lone one gets all later answers; with A
    // and B registered, successive answers go to A, B, A and so on.
    if (keep) {
        it->second.push_back(callback);
    }
    // An empty callback still takes up its place and uses up one answer, which keeps the later
    // callbacks in step with their own answers.
    if (callback) {
        callback(ok, info);
    }
}

void CoreManager::GetGameConfigCallBack(std::string text) {
    // take clears the slot before the callback runs, so the callback can start the same request
    // again without its new entry being wiped. Success is the exact text "0".
    if (GameConfigCallback callback = take(getGameConfigCallFun, "GetGameConfigCallBack")) {
        callback(text == "0");
    }
}

void CoreManager::answerQuestion(CallbackQueues& queues, std::string_view answer,
                                 const std::string& text) {
    // The limit of 2 cuts at the first '#' alone, so the info may contain further ones.
    std::vector<std::string> parts = AnswerText::split(text, '#', 2);
    if (parts.size() < 2) {
        ignored(answer, "no action#info", text);
        return;
    }
    const std::string& info = parts[1];
    // What counts as success depends on the action. For "close" it is any info but "0", so
    // "close#0" fails and "close#12" succeeds. For the others the info needs at least two
    // characters: "queryPopList#0" fails, "queryPopList#[]" succeeds. The info is passed on either
    // way.
    bool ok = parts[0] == "close" ? info != "0" : info.size() > 1;
    answerQueue(queues, answer, parts[0], ok, info);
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
    // A blank text still answers the callback, with a default record. An unreadable one returns
    // before take, so the callback stays in its slot for a later answer.
    if (!AnswerText::isBlank(text)) {
        std::optional<UpdateInfo> parsed = parseUpdateInfo(text);
        if (!parsed) {
            ignored("ApkUpdateCallBack", "not an update record", text);
            return;
        }
        info = std::move(*parsed);
    }
    if (ApkUpdateCallback callback = take(apkUpdateCallback, "ApkUpdateCallBack")) {
        callback(std::move(info));
    }
}

void CoreManager::ReportUserDataCallBack(std::string text) {
    std::vector<std::string> parts = AnswerText::split(text, '#', 3);
    // The user data stays out of the log; the action and the flag are shown.
    std::string shown = parts.size() < 3 ? Log::Hidden(text)
                                         : parts[0] + "#" + parts[1] + "#" + Log::Hidden(parts[2]);
    Log::Debug(kTag, "CoreManager GameParam ReportUserDataCallBack info = " + shown);
    if (parts.size() < 3) {
        // Passes shown and not text, as ignored writes its last argument to the log and the user
        // data must not appear there.
        ignored("ReportUserDataCallBack", "no action#flag#json", shown);
        return;
    }
    // A third part that is no JSON is replaced, but the success flag is not changed by that: it
    // comes from the second part alone, where anything other than "false" means true. A callback
    // can therefore get true without usable data and has to check the text as well.
    std::string json = ToolManager::IsJson(parts[2]) ? parts[2] : "";
    answerQueue(reportUserDataCallback, "ReportUserDataCallBack", parts[0], parts[1] != "false",
                json);
}

void CoreManager::DataCallBack(std::string text) {
    if (TextCallback callback = take(dataCallFun, "DataCallBack")) {
        callback(std::move(text));
    }
}

void CoreManager::AuthCertifyCallBack(std::string text) {
    // A real-name answer: only its length is logged.
    Log::Debug(kTag, "CoreManager AuthCertifyCallBack info = " + Log::Hidden(text));
    std::vector<std::string> parts = AnswerText::split(text, '#', 3);
    // Relies on split returning at least one piece, also for an empty text. The third piece is
    // read only after its existence is checked.
    std::optional<int> first = AnswerText::parseInt(parts[0]);
    std::optional<int> third = parts.size() == 3 ? AnswerText::parseInt(parts[2]) : std::nullopt;
    if (!first || !third) {
        ignored("AuthCertifyCallBack", "not number#text#number", Log::Hidden(text));
        return;
    }
    if (AuthCertifyCallback callback = take(authCertifyCallBack, "AuthCertifyCallBack")) {
        // The callback gets the entire answer as its text, not the middle part: "1#abc#20" arrives
        // as 1, "1#abc#20" and 20. Both numbers are parsed before take, so a malformed answer
        // leaves the callback waiting.
        callback(*first, text, *third);
    }
}

void CoreManager::RequestPermissionsCallBack(std::string text) {
    Log::Debug(kTag, "RequestPermissionsCallBack ret: " + text);
    // A blank answer is not passed on and doesn't use up the callback; the same holds for an
    // unreadable one, which is logged in addition.
    if (AnswerText::isBlank(text)) {
        return;
    }
    std::optional<Permission> permission = parsePermission(text);
    if (!permission) {
        ignored("RequestPermissionsCallBack", "not a permission record", text);
        return;
    }
    if (PermissionCallback callback =
            take(requestPermissionCallBack, "RequestPermissionsCallBack")) {
        // Status 0 alone decides the success flag. The grantResult of the single permissions is
        // not examined here, so a callback that needs a certain permission has to look through the
        // list.
        callback(permission->status == 0, std::move(*permission));
    }
}

void CoreManager::QuestionnaireCallBack(std::string text) {
    Log::Debug(kTag, "QuestionnaireCallBack info = " + text);
    if (BoolCallback callback = take(_surveyCallback, "QuestionnaireCallBack")) {
        callback(text == "true");
    }
}

void CoreManager::AccountLevelCallBack(std::string text) {
    bool ok = !text.empty();
    if (ResultCallback callback = take(accountLevelCallBack, "AccountLevelCallBack")) {
        // An empty answer is reported as false with "-1" in place of the level; any other text
        // counts as success and is passed on unparsed.
        callback(ok, ok ? text : "-1");
    }
}

void CoreManager::PrivacyCallBack(std::string text) {
    Log::Debug(kTag, "CoreManager GameParam PrivacyCallBack info = " + text);
    std::vector<std::string> parts = AnswerText::split(text, '#', 3);
    if (parts.size() < 3) {
        ignored("PrivacyCallBack", "no action#flag#info", text);
        return;
    }
    // "need" is kept in its queue because that notice can come more than once for one
    // registration; other actions use their callback up. As with the user data, any flag but
    // "false" is taken as true.
    answerQueue(_privacyCallback, "PrivacyCallBack", parts[0], parts[1] != "false", parts[2],
                parts[0] == "need");
}

void CoreManager::GetSceneNameCallBack(std::string) {
    // Here the question comes from the Java side: the incoming text is not used, no callback is
    // involved, and the reply goes back through setSceneName.
    const std::string& name = world().activeSceneName();
    platform().setSceneName(name);
    Log::Debug(kTag, "scene name = " + name);
}

std::string CoreManager::getGameConfigXmlByKey(const std::string& key) {
    // The file is read and parsed again on each call, so a caller that needs many keys or asks
    // every frame should keep the results.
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
    // Looks up root, then the element named after the channel, then key. A missing file, broken
    // XML and a missing element give the same result; of these, this method logs only the broken
    // XML.
    return document->text({"root", channel, key}).value_or("");
}

}  // namespace posegame::zq
