/*
 * Plays both ends of the conversation between CoreManager and Java. A test makes a request with a
 * callback, then answer() sends a text message to the manager, which splits it at "#" or reads it
 * as JSON and hands the result to a waiting callback. Some callbacks wait in a queue per action,
 * some in a single slot, and one stays for repeated answers. Other tests cover values read
 * directly from a scripted Java answer, the one-second timer tick and the placing of a rect on its
 * canvas.
 */
#include "publisher/zq/CoreManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "publisher/zq/TimerTask.h"
#include "tests/publisher/PublisherFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace posegame::zq {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Shared setup for the manager's tests. Most callbacks append to one results list, so a test can
// compare the order of answers across different actions and not only within one.
class CoreManagerTest : public posegame::testing::PublisherFixture {
protected:
    // Java sends `text` to CoreManager's `method`; delivered in the next frame.
    void answer(const std::string& method, const std::string& text) {
        // The first field is the name of the scene object that receives the message, the second
        // the method called on it.
        bridge.sendMessage({"CoreManager", method, text});
        world.frame();
    }

    // Initialised after the base fixture, so the world already exists when Instance() creates the
    // manager. The timer's first second also starts counting here, before the test body runs.
    CoreManager& core = *CoreManager::Instance();
    std::vector<std::pair<bool, std::string>> results;
    // Requests may each hold a copy, yet all copies write to the same list. It captures the
    // fixture, so it must not be called after the test has ended.
    CoreManager::ResultCallback record = [this](bool ok, std::string info) {
        results.emplace_back(ok, std::move(info));
    };
};

using Results = std::vector<std::pair<bool, std::string>>;

// Three frames of 0.25 s make 0.75 s, too short for a tick; nine more bring the total to 3 s and
// ticks at 1, 2 and 3. A quarter is exact in binary, which lets the times be compared with ==.
TEST_F(CoreManagerTest, TicksTheTimerListOnceASecondFromCreation) {
    std::vector<double> ticks;
    world.service<TimerTask>().AddTask(
        1, [&](int) { ticks.push_back(world.time().time()); }, "", -1);
    world.frames(3, 0.25f);
    EXPECT_TRUE(ticks.empty());
    world.frames(9, 0.25f);  // 3 s in all
    EXPECT_EQ(ticks, (std::vector<double>{1, 2, 3}));
}

// The count starts again from zero at a tick, so frames of 0.3 s give a tick every fourth frame,
// 1.2 s apart, and not one a second on average.
TEST_F(CoreManagerTest, ATickDropsTheOvershootOfItsFrame) {
    int ticks = 0;
    world.service<TimerTask>().AddTask(
        1, [&](int) { ++ticks; }, "", -1);
    world.frames(4, 0.3f);  // 1.2 s: the first tick, 0.2 s late
    EXPECT_EQ(ticks, 1);
    world.frames(3, 0.3f);  // 0.9 s more: kept, the 0.2 s would have brought a tick here
    EXPECT_EQ(ticks, 1);
    world.frame(0.3f);
    EXPECT_EQ(ticks, 2);
}

// The answer is a code in text form: "0" means success, while "-1" gives false.
TEST_F(CoreManagerTest, GameConfigAnswerReachesItsCallbackOnce) {
    std::vector<bool> answers;
    core.InitGameConfig(1, [&](bool success) { answers.push_back(success); });
    answer("GetGameConfigCallBack", "-1");
    EXPECT_EQ(answers, std::vector<bool>{false});

    // From here the scripted Java replies by itself when initGameConfig is called, and the next
    // frame delivers that reply.
    java.addReply("initGameConfig", {"CoreManager", "GetGameConfigCallBack", "0"});
    core.InitGameConfig(1, [&](bool success) { answers.push_back(success); });
    world.frame();
    answer("GetGameConfigCallBack", "0");  // no callback any more
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

// The value is looked up as channel, then key, below the root element. A missing key or channel
// gives "" instead of another channel's value.
TEST_F(CoreManagerTest, GameConfigValuesAreReadForTheChannel) {
    java.setAnswer("getChannel", std::string("oppo"));
    java.setAnswer("getAssetsFileData",
                   std::string("<root><oppo><Email>help@example.com</Email></oppo>"
                               "<huawei><Email>other</Email></huawei></root>"));
    EXPECT_EQ(core.getGameConfigXmlByKey("Email"), "help@example.com");
    EXPECT_EQ(core.getGameConfigXmlByKey("Phone"), "");
    // The new answer counts at once: the channel is asked for on a later call and not remembered
    // from the first.
    java.setAnswer("getChannel", std::string("vivo"));
    EXPECT_EQ(core.getGameConfigXmlByKey("Email"), "");  // a channel absent from the file

    // Unclosed elements make the whole text unreadable, which gives "" and one logged error. The
    // capture starts here so that it counts this read alone.
    java.setAnswer("getAssetsFileData", std::string("<root><oppo>"));
    LogCapture log;
    EXPECT_EQ(core.getGameConfigXmlByKey("Email"), "");
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

// The part before the first "#" picks the queue and the oldest request in it gets the answer, so
// the update answer does not disturb u2, which is still waiting under getinfo.
TEST_F(CoreManagerTest, QueuedRequestsAreAnsweredInRequestOrderPerAction) {
    core.GetReportUserData("u1", record);
    core.GetReportUserData("u2", record);
    core.ReportUserData("u1", "{}", record);
    // A query waits under the action "login", which is the name its answer carries below.
    core.gameSystemQuery("L9", record);
    answer("ReportUserDataCallBack", R"(getinfo#true#{"coins":5})");
    answer("ReportUserDataCallBack", "update#false#{}");
    // "1" counts as true just like "true". Info that is not JSON reaches the callback as "", with
    // the flag unchanged.
    answer("ReportUserDataCallBack", "getinfo#1#not json");
    answer("ReportUserDataCallBack", R"(login#true#{"id":"L9"})");
    answer("ReportUserDataCallBack", "getinfo#true#{}");   // queue empty: nothing
    answer("ReportUserDataCallBack", "rankList#true#{}");  // no queue: nothing
    EXPECT_EQ(
        results,
        (Results{{true, R"({"coins":5})"}, {false, "{}"}, {true, ""}, {true, R"({"id":"L9"})"}}));
}

// These answers carry no separate success flag, so it is derived from the info. For close, "1" is
// success and "0" is not; for the other two actions the info must be longer than one character, so
// "[1,2]#x" passes and "1" fails.
TEST_F(CoreManagerTest, QuestionAndSurveyAnswersJudgeTheirInfo) {
    core.openQuestionH5("w1", record);
    core.openQuestionH5("w2", record);
    core.getQuestionWinConfig(record);
    core.getVerForNet(record);
    core.openSurveyH5("w3", record);
    answer("GetQuestionDataCallBack", "close#0");
    answer("GetQuestionDataCallBack", "close#1");
    answer("GetQuestionDataCallBack", "queryPopList#[1,2]#x");  // split at the first "#" only
    answer("GetQuestionDataCallBack", "downComplete#1");        // one character is not enough
    // Same action name, but the survey request is answered through a method of its own.
    answer("GetSurveyDataCallBack", "close#1");
    EXPECT_EQ(results,
              (Results{{false, "0"}, {true, "1"}, {true, "[1,2]#x"}, {false, "1"}, {true, "1"}}));
}

// The need callback stays after an answer and gets both messages, while the setting callback is
// gone after its first one, so "e" reaches nothing. The text is split at the first two "#" only,
// which keeps "c#d" whole.
TEST_F(CoreManagerTest, ANeedPrivacyCallbackAnswersEveryNeed) {
    core.OnNeedPrivacyAuthorization(record);
    core.GetPrivacySetting(record);
    answer("PrivacyCallBack", "need#true#a");
    answer("PrivacyCallBack", "need#false#b");
    answer("PrivacyCallBack", "setting#true#c#d");
    answer("PrivacyCallBack", "setting#true#e");
    EXPECT_EQ(results, (Results{{true, "a"}, {false, "b"}, {true, "c#d"}}));
    EXPECT_TRUE(bridge.calls().empty());  // no Java call on Android
}

// The second message to a slot finds it empty and changes nothing, so "again" and the level "4" do
// not show up in the list.
TEST_F(CoreManagerTest, SingleSlotCallbacksAreClearedByTheirAnswer) {
    std::vector<std::string> texts;
    core.GetServerTime([&](std::string text) { texts.push_back("time " + text); });
    core.OpenQuestionnaire("https://q", [&](bool ok) { texts.push_back(ok ? "done" : "not"); });
    core.GetAccountLevel(
        [&](bool ok, std::string level) { texts.push_back((ok ? "level " : "none ") + level); });
    answer("DataCallBack", "1700000000");
    answer("DataCallBack", "again");
    answer("QuestionnaireCallBack", "true");
    // An empty level is reported as a failure with the text "-1".
    answer("AccountLevelCallBack", "");
    answer("AccountLevelCallBack", "4");
    EXPECT_EQ(texts, (std::vector<std::string>{"time 1700000000", "done", "none -1"}));

    std::vector<std::tuple<int, std::string, int>> certified;
    auto onCertify = [&](int a, std::string text, int b) { certified.emplace_back(a, text, b); };
    // The callback gets the first and last parts as numbers and, between them, the whole text:
    // "0#ok#18" becomes 0, "0#ok#18" and 18.
    core.AuthCertify("Ann", "110", onCertify);
    answer("AuthCertifyCallBack", "0#ok#18");
    answer("AuthCertifyCallBack", "1#again#1");
    EXPECT_EQ(certified, (std::vector<std::tuple<int, std::string, int>>{{0, "0#ok#18", 18}}));
}

// A malformed answer must not use up its callback. If it did, the well-formed answer that follows
// would find nobody waiting and the request would never complete.
TEST_F(CoreManagerTest, MalformedAnswersAreLoggedAndKeepTheCallbacksWaiting) {
    int calls = 0;
    core.AuthCertify("Ann", "110", [&](int, std::string, int) { ++calls; });
    core.RequestPermission({"CAMERA"}, [&](bool, Permission) { ++calls; });
    core.SetApkUpdateInfoCallBack([&](UpdateInfo) { ++calls; });
    core.GetReportUserData("u1", [&](bool, std::string) { ++calls; });
    core.openQuestionH5("w", [&](bool, std::string) { ++calls; });
    core.RequirePrivacyAuthorize([&](bool, std::string) { ++calls; });
    // The first four rows fail on a word in place of a number, an empty last part, a missing last
    // part and a number too large for an int. Then come cut-off JSON, a status given as text and
    // an array in place of an object. The last three lack one of their "#" parts.
    const std::pair<const char*, const char*> bad[] = {
        {"AuthCertifyCallBack", "x#text#1"},
        {"AuthCertifyCallBack", "1#text#"},
        {"AuthCertifyCallBack", "1#text"},
        {"AuthCertifyCallBack", "99999999999#t#1"},
        {"RequestPermissionsCallBack", "{\"status\":"},
        {"RequestPermissionsCallBack", "{\"status\":\"0\"}"},
        {"ApkUpdateCallBack", "[]"},
        {"ReportUserDataCallBack", "getinfo#true"},
        {"GetQuestionDataCallBack", "close"},
        {"PrivacyCallBack", "authorize#true"},
    };
    for (const auto& [method, text] : bad) {
        // A new capture for each row, so one error per bad answer is checked and not just the
        // total.
        LogCapture log;
        answer(method, text);
        EXPECT_EQ(log.count(LogLevel::Error), 1) << method << " " << text;
    }
    answer("RequestPermissionsCallBack", " ");  // blank: ignored quietly
    EXPECT_EQ(calls, 0);

    // The same six callbacks now get an acceptable answer each. A negative number, an empty JSON
    // object and, for the update info, an empty text all count as well-formed.
    answer("AuthCertifyCallBack", "-1#text#2");
    answer("RequestPermissionsCallBack", "{}");
    answer("ApkUpdateCallBack", "");
    answer("ReportUserDataCallBack", "getinfo#true#{}");
    answer("GetQuestionDataCallBack", "close#1");
    answer("PrivacyCallBack", "authorize#true#ok");
    EXPECT_EQ(calls, 6);
}

TEST_F(CoreManagerTest, RecordsFromJavaJson) {
    Permission granted;
    bool ok = false;
    // The callback's arguments are stored in locals so they can be checked after the frame that
    // delivered them; a status of 0 arrives as true.
    core.RequestPermission({"CAMERA"},
                           [&](bool g, Permission p) { ok = g, granted = std::move(p); });
    answer("RequestPermissionsCallBack",
           R"({"requestCode":3,"status":0,"list":[{"permission":"CAMERA","grantResult":1}]})");
    EXPECT_TRUE(ok);
    EXPECT_EQ(granted.requestCode, 3);
    // Stops before list[0] is read if the list is empty.
    ASSERT_EQ(granted.list.size(), 1u);
    EXPECT_EQ(granted.list[0].permission, "CAMERA");
    EXPECT_EQ(granted.list[0].grantResult, 1);

    // Unlike the permission answer, this one is returned straight from the Java call, with no
    // message or frame in between.
    java.setAnswer("getUpdateInfo", std::string(R"({"server":"s1","version":"2.1","tips":"new"})"));
    UpdateInfo info = core.GetUpdateInfo();
    EXPECT_EQ(info.GetServer(), "s1");
    EXPECT_EQ(info.version, "2.1");
    // Text that is not JSON gives an empty record and one error instead of an exception.
    java.setAnswer("getUpdateInfo", std::string("oops"));
    LogCapture log;
    EXPECT_EQ(core.GetUpdateInfo().server, "");
    EXPECT_EQ(log.count(LogLevel::Error), 1);

    java.setAnswer("getScreenSafeRect",
                   std::string(R"({"left":10,"top":80,"right":1070,"bottom":2300})"));
    SafeArea area = core.GetScreenSafeRect();
    EXPECT_EQ(std::vector<int>({area.left, area.top, area.right, area.bottom}),
              std::vector<int>({10, 80, 1070, 2300}));
    java.setAnswer("getScreenSafeRect", std::string(""));
    EXPECT_EQ(core.GetScreenSafeRect().right, 0);
}

// Each text must be refused as a whole. In the number and comment rows a readable "s1" comes
// first, yet server has to stay empty, so no half-filled record gets out.
TEST_F(CoreManagerTest, HostileAnswersAreIgnoredWithAnError) {
    // The sizes go far beyond a real answer: 100000 nested brackets, and 9 << 20, or 9437184,
    // characters of text. 1e999 is above the largest double. The NUL row gives its length, 15,
    // because a string built from the bare literal would end at the zero byte.
    const std::pair<const char*, std::string> answers[] = {
        {"deep", "{\"server\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"number out of range", R"({"server":"s1","flag":1e999})"},
        {"too long", "{\"tips\": \"" + std::string(9 << 20, 'x') + "\"}"},
        {"comment", R"({"server":"s1"} // note)"},
        {"wrong kind", R"({"server":{"a":[1]}})"},
        {"NUL", std::string("{\"server\":\"s\0\"}", 15)},
    };
    for (const auto& [name, text] : answers) {
        SCOPED_TRACE(name);
        java.setAnswer("getUpdateInfo", text);
        LogCapture log;
        EXPECT_EQ(core.GetUpdateInfo().server, "");
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
}

TEST_F(CoreManagerTest, LaunchOptions) {
    using Options = std::map<std::string, std::string>;
    const std::pair<const char*, Options> cases[] = {
        {R"({"a":"1","b":"2"})", {{"a", "1"}, {"b", "2"}}},
        {R"({"url":"https://x.y/p","flag"})", {{"url", "https://x.y/p"}, {"flag", ""}}},
        {"{}", {}},
        {R"("ab")", {}},  // 4 characters or fewer
        {"", {}},
    };
    for (const auto& [text, options] : cases) {
        java.setAnswer("getLaunchOption", std::string(text));
        EXPECT_EQ(core.GetLaunchOption(), options) << text;
    }
}

// The rect is 100 by 50 around its pivot at (300, 300), so it spans 250 to 350 across and 275 to
// 325 upwards.
TEST_F(CoreManagerTest, NativeParamsPlaceARectOnItsRootCanvas) {
    world.screen().setSize(800, 600);
    engine::SceneObject& root = world.createObject("Canvas");
    root.addComponent<engine::Canvas>();
    engine::SceneObject& panel = world.createObject("Panel", &root.transform());
    auto& rect = panel.addComponent<engine::RectTransform>();
    rect.setSizeDelta({100, 50});
    rect.setAnchoredPosition({-100, 0});  // pivot at (300, 300) from the lower left

    LogCapture log;
    std::optional<NativeParam> param = core.ConvertNativeParam(rect);
    // The optional must hold a value before the lines below read through it.
    ASSERT_TRUE(param);
    EXPECT_EQ(std::vector<float>({param->x, param->y, param->width, param->height, param->winWidth,
                                  param->winHeight}),
              std::vector<float>({300, 300, 100, 50, 800, 600}));
    EXPECT_TRUE(log.mentions(
        "ConvertNativeParam: width:100 height:50 x:300 y:300 winWidth:800 winHeight:600"));

    // One side at a time is moved inside the rect: a left edge of 260 cuts off the part from 250,
    // and a right edge of 349 misses the rect's 350 by one.
    const std::pair<const char*, bool> areas[] = {
        {R"({"left":0,"top":0,"right":800,"bottom":600})", true},
        {R"({"left":260,"top":0,"right":800,"bottom":600})", false},  // the left edge is at 250
        {R"({"left":0,"top":0,"right":349,"bottom":600})", false},
        {"", false},  // no safe area reported
    };
    for (const auto& [text, inside] : areas) {
        java.setAnswer("getScreenSafeRect", std::string(text));
        EXPECT_EQ(core.SafeAreaCheck(rect), inside) << text;
    }

    // Without a canvas above it there is no window to measure against, so there is no param and
    // the check says false.
    engine::SceneObject& loose = world.createObject("Loose");
    auto& offCanvas = loose.addComponent<engine::RectTransform>();
    EXPECT_FALSE(core.ConvertNativeParam(offCanvas));
    EXPECT_FALSE(core.SafeAreaCheck(offCanvas));
}

// These requests make no bridge call, yet their callbacks are kept and an answer sent later still
// reaches them. The first column is the action that the answer must name; two different requests
// share "rankList".
TEST_F(CoreManagerTest, RequestsWithoutAJavaSideStillQueueForTheirAction) {
    using Request = std::function<void(CoreManager&, CoreManager::ResultCallback)>;
    const std::pair<const char*, Request> cases[] = {
        {"updateWxInfo",
         [](CoreManager& c, auto cb) { c.UpdateWxInfoUserData("u", "n", "h", cb); }},
        {"shareConfig", [](CoreManager& c, auto cb) { c.ShareConfigUserData("u", cb); }},
        {"upScore", [](CoreManager& c, auto cb) { c.UpScoreUserData("u", 90, cb); }},
        {"rankList", [](CoreManager& c, auto cb) { c.RankListUserData("u", 2, cb); }},
        {"receiveAward", [](CoreManager& c, auto cb) { c.ReceiveAwardUserData("u", "a", cb); }},
        {"exchange", [](CoreManager& c, auto cb) { c.gameSystemExchangeData("L", "code", cb); }},
        {"inviteShare", [](CoreManager& c, auto cb) { c.gameSystemInviteShare("L", cb); }},
        {"inviteAward", [](CoreManager& c, auto cb) { c.gameSystemInviteAward("L", cb); }},
        {"giftPanel", [](CoreManager& c, auto cb) { c.gameSystemGiftPanel("L", cb); }},
        {"giftShare", [](CoreManager& c, auto cb) { c.gameSystemGiftShare("L", cb); }},
        {"giftEnter", [](CoreManager& c, auto cb) { c.gameSystemGiftEnter("L", "s", cb); }},
        {"giftAward", [](CoreManager& c, auto cb) { c.gameSystemGiftAward("L", cb); }},
        {"rankConfig", [](CoreManager& c, auto cb) { c.gameSystemGetRankConfig("L", cb); }},
        {"rankUpScore", [](CoreManager& c, auto cb) { c.gameSystemUpdateRankScore("L", 5, cb); }},
        {"rankList", [](CoreManager& c, auto cb) { c.gameSystemGetRankList("L", 1, cb); }},
        {"lock", [](CoreManager& c, auto cb) { c.gameSystemLockLogin("L", cb); }},
        {"time", [](CoreManager& c, auto cb) { c.gameSystemGetServerTime(cb); }},
    };
    for (const auto& [action, request] : cases) {
        SCOPED_TRACE(action);
        // Both lists outlive a round of the loop, so they are emptied to keep one row's outcome
        // from counting for the next.
        results.clear();
        bridge.clearRecords();
        request(core, record);
        EXPECT_TRUE(bridge.calls().empty());
        answer("ReportUserDataCallBack", std::string(action) + R"(#true#{"v":1})");
        EXPECT_EQ(results, (Results{{true, R"({"v":1})"}}));
    }

    core.CancleNotificationAll();
    core.JumpComment();
    core.SetUserDataUrl("https://u");
    core.CloseAutoAlertUserAuth();
    core.RealNameAuthStart();
    core.SetServeTimeUrl("https://t");
    core.RestartMiniProgram();
    core.ExitMiniProgram();
    core.AgreePrivacy();
    core.DisagreePrivacy();
    EXPECT_FALSE(core.Fastmark());
    EXPECT_FALSE(core.IsSupportExit());
    EXPECT_FALSE(core.IsSupportRestart());
    EXPECT_EQ(core.GetDataCdn(), "");
    // With no stored item to return, the second argument comes back as the default.
    EXPECT_EQ(core.GetItem("coins", "12"), "12");
    // The records were last cleared in the final round of the loop, so this covers every call made
    // since then.
    EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(CoreManagerTest, AnswersNothingWaitsForAreLoggedAndDropped) {
    // Each text is acceptable in form, so the one error can only come from the lack of a waiting
    // callback.
    const std::pair<const char*, const char*> unawaited[] = {
        {"GetGameConfigCallBack", "0"},         {"DataCallBack", "t"},
        {"AuthCertifyCallBack", "0#ok#18"},     {"QuestionnaireCallBack", "true"},
        {"AccountLevelCallBack", "3"},          {"ApkUpdateCallBack", "{}"},
        {"RequestPermissionsCallBack", "{}"},   {"ReportUserDataCallBack", "getinfo#true#{}"},
        {"GetQuestionDataCallBack", "close#1"}, {"PrivacyCallBack", "need#true#x"},
    };
    for (const auto& [method, text] : unawaited) {
        LogCapture log;
        answer(method, text);
        EXPECT_EQ(log.count(LogLevel::Error), 1) << method;
    }
    // Only the answer methods take messages: a request sent as a message reaches nothing.
    LogCapture log;
    // InitGameConfig is a real operation of the manager, but as a message it only brings a
    // warning, and Java is not called.
    answer("InitGameConfig", "1");
    EXPECT_TRUE(bridge.calls().empty());
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

// Answers are logged with their private part replaced: the action and flag stay readable, while
// the user's data, name and number must not appear, not even in the error for a malformed answer.
TEST_F(CoreManagerTest, UserDataAndRealNameAnswersStayOutOfTheLog) {
    core.GetReportUserData("u1", record);
    core.AuthCertify("Ann Lee", "110101199003070000", [](int, std::string, int) {});
    LogCapture log;
    answer("ReportUserDataCallBack", R"(getinfo#true#{"token":"s3cret"})");
    answer("AuthCertifyCallBack", "0#Ann Lee 110101199003070000#34");
    answer("AuthCertifyCallBack", "x#Ann Lee 110101199003070000");  // malformed: logged too
    EXPECT_EQ(results, (Results{{true, R"({"token":"s3cret"})"}}));
    EXPECT_FALSE(log.mentions("s3cret"));
    EXPECT_FALSE(log.mentions("110101199003070000"));
    EXPECT_FALSE(log.mentions("Ann Lee"));
    EXPECT_TRUE(log.mentions("getinfo#true#<hidden"));
}

// Here the message is a question from Java. The manager replies with a bridge call that carries
// the scene name, and no callback is involved.
TEST_F(CoreManagerTest, JavaAsksForTheActiveSceneName) {
    world.setActiveSceneName("Game");
    answer("GetSceneNameCallBack", "");
    ASSERT_EQ(bridge.calls().size(), 1u);
    EXPECT_EQ(bridge.calls()[0].method, "setSceneName");
    EXPECT_EQ(bridge.calls()[0].args, std::vector<engine::JavaValue>{std::string("Game")});
}

// Messages are addressed by object name, so the object made by Instance() must be called
// "CoreManager" or no answer would arrive.
TEST_F(CoreManagerTest, JavaMessagesReachTheManagerCreatedOnFirstUse) {
    ASSERT_NE(world.find("CoreManager"), nullptr);
    EXPECT_EQ(core.mTag, "Core");
    core.GetServerTime([&](std::string text) { results.emplace_back(true, text); });
    LogCapture log;
    answer("DataCallBack", "t");
    EXPECT_EQ(results, (Results{{true, "t"}}));
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace posegame::zq
