/*
 * Checks the device profile, a JSON file describing how a simulated phone behaves, and the runtime
 * that answers Java calls from it. The first half parses profiles: values, defaults, error
 * messages and the shipped examples. The second half hands calls straight to a DeviceJavaRuntime,
 * without a bridge or a world, and looks at the two parts of an answer: the direct result and the
 * messages that would follow. Every part a profile leaves out has a default, so the small inline
 * profiles here rely on those for the rest.
 */
#include "engine/android/DeviceProfile.h"

#include "engine/android/AndroidBridge.h"
#include "engine/android/DeviceJavaRuntime.h"
#include "engine/android/DeviceProfileError.h"
#include "tests/support/TestData.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

TEST(DeviceProfileTest, ReadsEveryPartOfTheFile) {
    // Text fields that hold identifiers also accept whole numbers and store them as text: 704926
    // becomes "704926" and 1 becomes "1". The quoted "01" keeps its leading zero, which a number
    // would lose.
    DeviceProfile profile = DeviceProfile::parse(R"({
        // comments are allowed
        "channel": "oppo", "projectId": 704926,
        "gameConfig": { "answer": "failure", "values": { "mggq": 1, "lawd": "01" } },
        "ads": { "banner": {}, "pass_mfzs": { "ready": false, "ends": "closedEarly" } },
        "login": { "answer": "success", "user": { "openid": "o1", "accesstoken": "t" } },
        "realName": { "state": 2, "certification": "failure", "age": 30 },
        "internet": false,
        "western": { "abLevelOrder": 1, "delay": 2.5, "mode": "x", "on": true }
    })",
                                                 "inline");
    EXPECT_EQ(profile.channel, "oppo");
    EXPECT_EQ(profile.projectId, "704926");
    EXPECT_EQ(profile.gameConfigAnswer, DeviceProfile::Answer::Failure);
    EXPECT_EQ(profile.gameConfig.at("mggq"), "1");
    EXPECT_EQ(profile.gameConfig.at("lawd"), "01");
    // An ad listed with an empty object is ready and is watched to the end; only deviations have
    // to be written down.
    EXPECT_TRUE(profile.ads.at("banner").ready);
    EXPECT_EQ(profile.ads.at("banner").ends, DeviceProfile::AdEnd::Watched);
    EXPECT_FALSE(profile.ads.at("pass_mfzs").ready);
    EXPECT_EQ(profile.ads.at("pass_mfzs").ends, DeviceProfile::AdEnd::ClosedEarly);
    EXPECT_EQ(profile.login, DeviceProfile::Answer::Success);
    EXPECT_EQ(profile.user.openid, "o1");
    EXPECT_EQ(profile.realName.state, 2);
    EXPECT_EQ(profile.realName.age, 30);
    EXPECT_FALSE(profile.internet);
    // The western values keep the type they have in the file: 1 stays a whole number, 2.5 a
    // floating point number and true a bool.
    EXPECT_EQ(profile.westernConfig.at("abLevelOrder"), DeviceProfile::RemoteValue(int64_t{1}));
    EXPECT_EQ(profile.westernConfig.at("delay"), DeviceProfile::RemoteValue(2.5));
    EXPECT_EQ(profile.westernConfig.at("on"), DeviceProfile::RemoteValue(true));

    // An empty object is a valid profile and describes a phone on which things work.
    DeviceProfile empty = DeviceProfile::parse("{}", "inline");
    EXPECT_EQ(empty.gameConfigAnswer, DeviceProfile::Answer::Success);
    EXPECT_TRUE(empty.internet);
}

TEST(DeviceProfileTest, AMalformedFileNamesTheFileAndThePlace) {
    // Each text is paired with a part of the message it must cause. Syntax errors name line and
    // column: the first text has 19 characters, so the missing rest is reported at column 20.
    // Errors of content name the path of the field with dots, such as ads.pass_mfzs.ends. The age
    // 18446744073709551615 is 2^64 - 1, a whole number too large for a signed 64-bit integer, and
    // must not wrap around.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"channel": "oppo",)", "'phone.json': not valid JSON: line 1, column 20"},
        {"[]", "'phone.json': expected an object"},
        {R"({"internet": 1e999})",
         "'phone.json': not valid JSON: line 1, column 14: the number 1e999 is out of range"},
        {R"({"chanel": "oppo"})", R"(at "chanel": unknown field)"},
        {R"({"channel": 3})", R"(at "channel": expected text)"},
        {R"({"ads": {"pass_mfzs": {"ends": "skipped"}}})",
         R"(at "ads.pass_mfzs.ends": expected one of "watched", "closedEarly")"},
        {R"({"ads": {"pass_mfzs": {"ready": 1}}})",
         R"(at "ads.pass_mfzs.ready": expected true or false)"},
        {R"({"gameConfig": {"values": {"mggq": [1]}}})",
         R"(at "gameConfig.values.mggq": expected text or a whole number)"},
        {R"({"realName": {"age": 18446744073709551615}})",
         R"(at "realName.age": expected a whole number)"},
        {R"({"login": {"answer": "maybe"}})", R"(at "login.answer": expected one of "success")"},
        {R"({"western": {"list": []}})", R"(at "western.list": expected text, a number)"},
    };
    for (const auto& [text, message] : cases) {
        try {
            DeviceProfile::parse(text, "phone.json");
            // Reached only if parse did not throw. Without this line a text that is wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DeviceProfileError& error) {
            // Only a part is compared, so the rest of the message may change without breaking the
            // test.
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    // A file that cannot be opened is reported with the same exception type as one with bad
    // content, so callers need a single catch.
    EXPECT_THROW(DeviceProfile::loadFile("/nonexistent/phone.json"), DeviceProfileError);
}

TEST(DeviceProfileTest, EveryShippedExampleReads) {
    int examples = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(testing::sourceDir() / "docs/devices")) {
        SCOPED_TRACE(entry.path().string());
        // Every entry of the folder is read as a profile, so nothing else can be put there. EXPECT
        // lets the loop go on, and the trace names each file that fails.
        EXPECT_NO_THROW(DeviceProfile::loadFile(entry.path()));
        ++examples;
    }
    // Guards against a folder that is empty or has lost files, for which the loop alone would
    // pass.
    EXPECT_GE(examples, 6);  // one per channel
}

class DeviceJavaRuntimeTest : public ::testing::Test {
protected:
    // The kind and the class name "c" are fixed, as these tests vary only the method and its
    // arguments.
    JavaAnswer ask(const std::string& method, std::vector<JavaValue> args = {}) {
        return runtime.answer(AndroidCall{AndroidCallKind::Static, "c", method, std::move(args)});
    }
    // The five ads cover each way an ad can end, plus one that is not ready. The game
    // configuration has no "answer" and the internet is not mentioned, so both use their defaults.
    DeviceJavaRuntime runtime{DeviceProfile::parse(R"({
        "channel": "vivo", "projectId": "9",
        "gameConfig": { "values": { "mggq": "1" } },
        "ads": { "a": {}, "b": { "ends": "closedEarly" }, "c": { "ends": "failed" },
                 "d": { "ends": "noAnswer" }, "e": { "ready": false } },
        "login": { "answer": "failure" },
        "realName": { "state": 1, "certification": "success", "age": 21 }
    })",
                                                   "inline")};
};

TEST_F(DeviceJavaRuntimeTest, AnswersAsTheProfileSays) {
    EXPECT_EQ(ask("getChannel").result, JavaValue(std::string("vivo")));
    EXPECT_EQ(ask("getConfigValue", {std::string("mggq")}).result, JavaValue(std::string("1")));
    // A key that is not listed gives empty text, which is still a string and differs from the
    // empty JavaValue of an unknown method below.
    EXPECT_EQ(ask("getConfigValue", {std::string("lawd")}).result, JavaValue(std::string()));
    // The message "0" reports success, the default answer of the configuration.
    EXPECT_EQ(ask("initGameConfig", {1}).messages,
              (std::vector<AndroidMessage>{{"CoreManager", "GetGameConfigCallBack", "0"}}));
    // 1 follows from the default of a working internet connection.
    EXPECT_EQ(ask("getNetState").result, JavaValue(int32_t{1}));
    EXPECT_EQ(ask("authState").result, JavaValue(int32_t{1}));
    // The last part is the age from the profile. The name and number passed in do not appear in
    // the answer.
    EXPECT_EQ(ask("certification", {std::string("Ann"), std::string("1")}).messages[0].text,
              "0#verified#21");
    EXPECT_EQ(ask("login", {1}).messages,
              (std::vector<AndroidMessage>{{"SocialManager", "LoginCallBack", "false"}}));
    // The login is set to fail, so there is no user to report: the part before the # is empty and
    // the flag after it is false.
    EXPECT_EQ(ask("getUserInfo", {1}).messages[0].text, "#false");
    EXPECT_EQ(ask("somethingElse").result, JavaValue());
}

TEST_F(DeviceJavaRuntimeTest, AdsEndAsListed) {
    auto ready = [&](const char* name) { return ask("isAdReady", {std::string(name)}).result; };
    EXPECT_EQ(ready("a"), JavaValue(true));
    EXPECT_EQ(ready("e"), JavaValue(false));
    // An ad the profile does not list counts as not ready, the same as one marked so.
    EXPECT_EQ(ready("unlisted"), JavaValue(false));
    // An ad that opens sends a start message and then a result: 0 for watched, 1 for closed early,
    // 2 for failed. A failed ad also reports false at its start. With "noAnswer" only the start
    // arrives, so the game is left waiting for a result. Ads that are not ready or not listed send
    // nothing at all.
    const std::pair<const char*, std::vector<AndroidMessage>> cases[] = {
        {"a",
         {{"ADManager", "AdStart", "true#a"},
          {"ADManager", "VideoCallBack", R"({"adName":"a","adResult":0,"msg":"watched"})"}}},
        {"b",
         {{"ADManager", "AdStart", "true#b"},
          {"ADManager", "VideoCallBack", R"({"adName":"b","adResult":1,"msg":"closed early"})"}}},
        {"c",
         {{"ADManager", "AdStart", "false#c"},
          {"ADManager", "VideoCallBack", R"({"adName":"c","adResult":2,"msg":"failed"})"}}},
        {"d", {{"ADManager", "AdStart", "true#d"}}},
        {"e", {}},
        {"unlisted", {}},
    };
    for (const auto& [name, messages] : cases) {
        EXPECT_EQ(ask("openAd", {std::string(name)}).messages, messages) << name;
    }
}

}  // namespace
}  // namespace engine
