/*
 * Checks that each TjManager event becomes one Java call with the expected method and arguments.
 * The fixture's bridge records the calls, so no real statistics service is involved. Some methods
 * pass maps and numbers directly, while the parameter setters build JSON text, whose escaping and
 * validity have a test of their own.
 */
#include "publisher/zq/TjManager.h"

#include "tests/publisher/PublisherFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace posegame::zq {
namespace {

using engine::JavaValue;
using TjManagerTest = posegame::testing::PublisherFixture;

TEST_F(TjManagerTest, EachEventIsOneJavaCall) {
    struct Case {
        // Takes the manager as a parameter, so the table can be built before the manager exists.
        std::function<void(TjManager&)> send;
        const char* method;
        std::vector<JavaValue> args;
    };
    const engine::JavaMap adPos = {{"ad_pos", "pass_mfzs"}};
    // Leaving attributes out sends one argument, but passing an empty set sends an empty map as
    // the second. An empty string, as in FinishLevel, is still sent. The activity progress goes
    // into the JSON as an array, not as quoted text.
    const Case cases[] = {
        {[](TjManager& t) { t.TJCustomEvent("app_home_show"); },
         "TJCustomEvent",
         {std::string("app_home_show")}},
        {[](TjManager& t) {
             t.TJCustomEvent("ad_video_ready", {{"ad_pos", "pass_mfzs"}});
         },
         "TJCustomEvent",
         {std::string("ad_video_ready"), adPos}},
        {[](TjManager& t) { t.TJCustomEvent("e", TjManager::Attributes{}); },
         "TJCustomEvent",
         {std::string("e"), engine::JavaMap{}}},
        {[](TjManager& t) {
             t.TJEventValue("e", {{"ad_pos", "pass_mfzs"}}, 30);
         },
         "TJEventValue",
         {std::string("e"), adPos, 30}},
        {[](TjManager& t) { t.FinishLevel("L_7", ""); },
         "finishLevel",
         {std::string("L_7"), std::string()}},
        {[](TjManager& t) { t.TJPayAndBuy(6.5, "gem", 2, 3.25, 1); },
         "TJPayAndBuy",
         {6.5, std::string("gem"), 2, 3.25, 1}},
        {[](TjManager& t) { t.TjPayOnAccount("T1"); }, "TJChargeResult", {std::string("T1")}},
        {[](TjManager& t) { t.SetTjLevelId("7"); },
         "setTjParameter",
         {std::string(R"({"level_id":"7"})")}},
        {[](TjManager& t) { t.SetTjActivityProgress(R"([{"id":1}])"); },
         "setTjParameter",
         {std::string(R"({"activities":[{"id":1}]})")}},
        {[](TjManager& t) {
             t.SetCommonParameter({{"a", "1"}, {"b", "x"}});
         },
         "setCommonParameter",
         {std::string(R"({"a":"1","b":"x"})")}},
        {[](TjManager& t) { t.SetTjArtifact({}); }, "setTrackArtifact", {std::string("{}")}},
    };
    TjManager& tj = *TjManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Drops the calls of earlier cases, and any made while the manager was created, so that
        // exactly one is left to check.
        bridge.clearRecords();
        c.send(tj);
        ASSERT_EQ(bridge.calls().size(), 1u);
        EXPECT_EQ(bridge.calls()[0].method, c.method);
        EXPECT_EQ(bridge.calls()[0].args, c.args);
    }
}

TEST_F(TjManagerTest, JsonParametersEscapeQuotesAndBackslashes) {
    TjManager& tj = *TjManager::Instance();
    // Unescaped, this text would end the level's string early and add a second key "x"; with its
    // quotes escaped it stays one value.
    tj.SetTjLevelId(R"(7"} ,"x":"1)");
    // Keys need escaping as much as values, so there is a quote in the key as well.
    tj.SetCommonParameter({{"pa\"th", R"(C:\games\"pose")"}});
    ASSERT_EQ(bridge.calls().size(), 2u);
    EXPECT_EQ(bridge.calls()[0].args[0],
              JavaValue(std::string(R"({"level_id":"7\"} ,\"x\":\"1"})")));
    EXPECT_EQ(bridge.calls()[1].args[0],
              JavaValue(std::string(R"({"pa\"th":"C:\\games\\\"pose\""})")));

    engine::LogCapture log;
    // The text is placed in the JSON as it stands, so a cut-off array would spoil the whole
    // parameter. It is refused with the one error counted below.
    tj.SetTjActivityProgress("[1,");  // no JSON: not sent
    tj.SetTjExtraData({{"k", "v"}});  // built and logged; nothing sends it on Android
    // Still the two calls from the start of the test, so neither of the last two reached Java.
    EXPECT_EQ(bridge.calls().size(), 2u);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.mentions(R"(SetTjExtraData = {"k":"v"})"));
}

}  // namespace
}  // namespace posegame::zq
