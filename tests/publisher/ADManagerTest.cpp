/*
 * Drives the ad manager from both ends of the Java bridge: calls going out are read from the
 * bridge's record, and Java's replies are sent in as text messages. A placement opened with a
 * result callback waits, with the audio muted, until a reply or the timeout ends it. Callbacks
 * append to lists that are compared whole, so a repeated or misplaced call fails a test as surely
 * as a wrong value. Time passes only by running the world's frames, which the timeout and the
 * ready poll depend on. The slot tests add a canvas of known size, so the rectangles given to Java
 * can be worked out by hand.
 */
#include "publisher/zq/ADManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "publisher/zq/Sound.h"
#include "tests/publisher/PublisherFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace posegame::zq {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class ADManagerTest : public posegame::testing::PublisherFixture {
protected:
    // Plays Java's part. The frame lets the message take effect before the test looks at the
    // outcome.
    void answer(const std::string& method, const std::string& text) {
        bridge.sendMessage({"ADManager", method, text});
        world.frame();
    }
    // Builds the reply Java sends: 0 means success, 1 failure and any other number not ready. The
    // name goes in unescaped, so it must hold no quotes.
    static std::string result(const std::string& adName, int adResult) {
        return R"({"adName":")" + adName + R"(","adResult":)" + std::to_string(adResult) + "}";
    }
    // Counts the calls of any method, not just the opening ones, since the start of the test; each
    // comparison adds 0 or 1.
    int openCalls(const std::string& method) const {
        int count = 0;
        for (const engine::AndroidCall& call : bridge.calls()) {
            count += call.method == method;
        }
        return count;
    }
    bool paused() { return world.service<engine::AudioSystem>().isPaused(); }
    void setPaused(bool value) { world.service<engine::AudioSystem>().setPaused(value); }

    // Read while the fixture is being constructed, so the base class must already have set the
    // manager up.
    ADManager& ads = *ADManager::Instance();
    std::vector<std::pair<ADResult, std::string>> results;
    ADManager::ADCallback record = [this](ADResult r, ADParam p) {
        results.emplace_back(r, p.adName);
    };
};

using Results = std::vector<std::pair<ADResult, std::string>>;

TEST_F(ADManagerTest, TheAudioIsMutedWhileAnAdWaitsAndRestoredOnEveryEnding) {
    enum class End { Answer, WrongField, TimeOut };
    const std::tuple<const char*, bool, End, ADResult> cases[] = {
        {"watched", false, End::Answer, ADResult::Success},
        {"field of the wrong kind", false, End::WrongField, ADResult::Failed},
        {"no answer", false, End::TimeOut, ADResult::Failed},
        {"paused before, watched", true, End::Answer, ADResult::Success},
        {"paused before, no answer", true, End::TimeOut, ADResult::Failed},
    };
    java.setAnswer("isAdReady", true);
    // In the cases without an answer, 240 frames make 4 s and nothing may be reported yet; 61 more
    // pass the 5 s limit.
    ads.resultTimeout = 5;
    for (const auto& [name, pausedBefore, end, expected] : cases) {
        SCOPED_TRACE(name);
        results.clear();
        setPaused(pausedBefore);
        ads.OpenAd("pass_mfzs", record);
        EXPECT_TRUE(paused());
        if (end == End::Answer) {
            answer("VideoCallBack", result("pass_mfzs", 0));
        } else if (end == End::WrongField) {
            // The result is the string "0" instead of the number. The placement is still readable,
            // so its callback hears a failure and the mute ends, instead of waiting for the
            // timeout.
            answer("VideoCallBack", R"({"adName":"pass_mfzs","adResult":"0"})");
        } else {
            world.frames(4 * 60);
            EXPECT_TRUE(results.empty());
            world.frames(61);
        }
        EXPECT_EQ(results, (Results{{expected, "pass_mfzs"}}));
        // Audio that was paused before the ad must stay paused after it, so an ending restores the
        // earlier state and does not simply resume.
        EXPECT_EQ(paused(), pausedBefore);
        EXPECT_TRUE(ads.callFunDt.empty());
    }
}

TEST_F(ADManagerTest, OverlappingAdsKeepTheMuteUntilTheLastEnds) {
    java.setAnswer("isAdReady", true);
    ads.OpenAd("pass_mfzs", record);
    ads.OpenAd("level_win", record);
    answer("VideoCallBack", result("level_win", 1));
    // One of two ads has ended, and the other still holds the mute.
    EXPECT_TRUE(paused());
    // Opening a waiting placement again replaces its callback and keeps one hold.
    ads.OpenAd("pass_mfzs", record);
    // The hold of level_win is gone and reopening pass_mfzs added none. A second hold would keep
    // the audio muted after the single answer below.
    EXPECT_EQ(world.service<Sound>().holds(), 1);
    answer("VideoCallBack", result("pass_mfzs", 0));
    EXPECT_FALSE(paused());
    // pass_mfzs was opened twice but reports once, as the replaced callback is never called.
    EXPECT_EQ(results,
              (Results{{ADResult::Failed, "level_win"}, {ADResult::Success, "pass_mfzs"}}));
}

TEST_F(ADManagerTest, OnlyAnOpenedAndWaitingPlacementReceivesAResult) {
    java.setAnswer("isAdReady", true);
    ads.OpenAd("pass_mfzs", record);
    const std::pair<const char*, std::string> dropped[] = {
        {"never opened", result("shop_mfzs", 0)},
        {"empty", ""},
        {"no JSON", "pass_mfzs#0"},
        {"too many fields", R"({"adName":"pass_mfzs#a#b#c#d#e","adResult":0})"},
        {"no placement", R"({"adResult":0})"},
        {"not an object", "[1]"},
    };
    for (const auto& [why, text] : dropped) {
        // A new capture for each text ties the single expected error to that text.
        LogCapture log;
        answer("VideoCallBack", text);
        EXPECT_EQ(log.count(LogLevel::Error), 1) << why;
    }
    EXPECT_TRUE(results.empty());
    // A dropped message must not end the wait of pass_mfzs either, so its mute is still held.
    EXPECT_TRUE(paused());

    answer("VideoCallBack", result("pass_mfzs", 2));  // any other value: not ready
    answer("VideoCallBack", result("pass_mfzs", 0));  // answered already: dropped
    EXPECT_EQ(results, (Results{{ADResult::NotReady, "pass_mfzs"}}));
    EXPECT_FALSE(paused());
}

TEST_F(ADManagerTest, ABannerOpensWhenNotReadyAndOtherPlacementsReportNotReady) {
    java.setAnswer("isAdReady", false);
    ads.OpenAd("banner");
    ads.OpenAd("level_win", record);
    EXPECT_EQ(openCalls("openAd"), 1);
    // The last call being the readiness question shows that level_win was not opened after it; the
    // one openAd counted above is the banner's.
    EXPECT_EQ(bridge.calls().back().method, "isAdReady");
    // Refused before it opens, the placement reports with an empty name; only results from Java
    // carry the name.
    EXPECT_EQ(results, (Results{{ADResult::NotReady, ""}}));
    EXPECT_FALSE(paused());
}

TEST_F(ADManagerTest, StartAnswersReachTheirStartCallbackOnce) {
    java.setAnswer("isAdReady", true);
    std::vector<std::pair<bool, std::string>> starts;
    ads.OpenAd("pass_mfzs", nullptr,
               [&](bool plays, std::string name) { starts.emplace_back(plays, name); });
    LogCapture log;
    answer("AdStart", "true");  // no placement: dropped
    answer("AdStart", "false#pass_mfzs");
    answer("AdStart", "true#pass_mfzs");  // answered already: nothing waits, nothing is wrong
    EXPECT_EQ(starts, (std::vector<std::pair<bool, std::string>>{{false, "pass_mfzs"}}));
    // Only the text without a placement counts as an error; the repeated answer is ignored
    // silently.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

class ADManagerSlotTest : public ADManagerTest {
protected:
    ADManagerSlotTest() {
        world.screen().setSize(800, 600);
        root.addComponent<engine::Canvas>();
        // The centre of the 800 by 600 screen is (400, 300), and moving 100 to the left puts the
        // slot's centre at (300, 300). Java is given that centre, not a corner, with the size 100
        // by 50.
        slot.setSizeDelta({100, 50});
        slot.setAnchoredPosition({-100, 0});
    }
    // Declared before the slot, whose initializer needs it as parent. Both exist by the time the
    // constructor's body sets their sizes.
    engine::SceneObject& root = world.createObject("Canvas");
    engine::RectTransform& slot =
        world.createObject("mainHT", &root.transform()).addComponent<engine::RectTransform>();
};

TEST_F(ADManagerSlotTest, TheReadyPollOpensOncePerPlacementAndCloseAdStopsIt) {
    java.setAnswer("isAdReady", false);
    LogCapture log;
    ads.OpenYsAdWhenReady(slot, "mini_video");
    // The second request finds a poll already running for the placement: it logs a warning and
    // starts no other, so three seconds make 3 readiness calls and not 6.
    ads.OpenYsAdWhenReady(slot, "mini_video");
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    world.frames(3 * 60);
    EXPECT_EQ(openCalls("isAdReady"), 3);  // one routine, once a second
    java.setAnswer("isAdReady", true);
    world.frames(61);
    ASSERT_EQ(openCalls("openYsAd"), 1);
    EXPECT_EQ(bridge.calls().back().args,
              (std::vector<engine::JavaValue>{std::string("mini_video"), 100, 50, 300, 300, 1}));
    // The finished poll removes its entry, which lets the same placement be requested again below.
    EXPECT_TRUE(ads.ysEnumDics.empty());

    java.setAnswer("isAdReady", false);
    ads.OpenYsAdWhenReady(slot, "mini_video");
    ads.CloseAd("mini_video");
    java.setAnswer("isAdReady", true);
    world.frames(3 * 60);
    EXPECT_EQ(openCalls("openYsAd"), 1);
    // With closeAd still the last call after three more seconds, the poll has stopped asking
    // altogether, not just stopped opening.
    EXPECT_EQ(bridge.calls().back().method, "closeAd");
}

TEST_F(ADManagerSlotTest, MessageAdsReportToTheirTwoCallbacks) {
    std::vector<std::string> heard;
    ads.ShowMsgAD(
        "load_msg", slot, {&slot}, [&](ADResult, ADParam) { heard.push_back("shown"); },
        [&](ADResult, ADParam) { heard.push_back("ended"); });
    // The slot is passed as the area to show and again as the only clickable one, so the same
    // rectangle appears twice, the second time inside a list.
    EXPECT_EQ(bridge.calls().back().args[1],
              engine::JavaValue(std::string(R"({"showRect":{"w":100,"h":50,"x":300,"y":300},)"
                                            R"("clickRect":[{"w":100,"h":50,"x":300,"y":300}]})")));
    answer("MsgCallBack", result("load_msg", 0));
    answer("MsgCallBack", result("load_msg", 1));
    // Closing drops both callbacks, so the next message finds nobody waiting and is logged as an
    // error.
    ads.CloseMSGAD("load_msg");
    LogCapture log;
    answer("MsgCallBack", result("load_msg", 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "ended"}));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST_F(ADManagerTest, SplashStatusWords) {
    std::vector<std::pair<CoolSplash, std::string>> heard;
    ads.SetCoolSplashCallBack([&](CoolSplash s, std::string info) { heard.emplace_back(s, info); });
    // A status may come as a number or as a word. Only the first '#' separates it from the info,
    // so "1#b#c" gives "b#c", and a status without one gives an empty info.
    for (const char* text : {"0#a", "Show", "1#b#c", "2", "Loading", "OpenSuccess", "OpenFail"}) {
        answer("CoolSplashCallBack", text);
    }
    LogCapture log;
    // An unknown status is logged and not passed on, so the callback's list gains nothing.
    answer("CoolSplashCallBack", "Later#x");
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_EQ(heard, (std::vector<std::pair<CoolSplash, std::string>>{{CoolSplash::Show, "a"},
                                                                      {CoolSplash::Show, ""},
                                                                      {CoolSplash::Error, "b#c"},
                                                                      {CoolSplash::Close, ""},
                                                                      {CoolSplash::Loading, ""},
                                                                      {CoolSplash::OpenSuccess, ""},
                                                                      {CoolSplash::OpenFail, ""}}));
}

TEST_F(ADManagerTest, JavaCallsAndFlags) {
    java.setAnswer("getHideAdFlag", 1);
    java.setAnswer("getBannerHeight", 120);
    EXPECT_TRUE(ads.GetWakeAdFlag());
    EXPECT_EQ(ads.GetBannerHeight(), 120);
    // The height is asked for by placement name, which the manager supplies itself.
    EXPECT_EQ(bridge.calls().back().args, std::vector<engine::JavaValue>{std::string("banner")});
    ads.IsAdBeOpenInLevel("level_win", 7);
    EXPECT_EQ(bridge.calls().back().args,
              (std::vector<engine::JavaValue>{std::string("level_win"), 7}));
    ads.SetIsShowPcAd(true);  // nothing on Android
    EXPECT_EQ(bridge.calls().back().method, "isAdBeOpenInLevel");
}

}  // namespace
}  // namespace posegame::zq
