/*
 * Runs the WesternSdk service against two backends: the world's default one, which becomes ready
 * during initialise, and a scripted one whose configuration values and tracking answer are set by
 * the test. Handlers are added before initialise so that they hear its events. setBackend takes
 * ownership of the backend and returns a reference, through which a test goes on steering it.
 */
#include "engine/western/WesternSdk.h"

#include "engine/western/ScriptedWesternSdkBackend.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class WesternSdkTest : public ::testing::Test {
protected:
    testing::TestWorld world;
    WesternSdk& sdk = world.service<WesternSdk>();
};

TEST_F(WesternSdkTest, DesktopLoadsAndBecomesReadyOnInitialise) {
    std::vector<std::string> events;
    sdk.addLoadedHandler([&](bool success, const std::string& error) {
        events.push_back(success ? "loaded" : "failed: " + error);
    });
    sdk.addReadyHandler([&] { events.push_back("ready"); });
    EXPECT_FALSE(sdk.isReady());
    sdk.initialise();
    EXPECT_TRUE(sdk.isReady());
    // One shared list records both handlers, so the order is tested too: loaded comes before
    // ready.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "ready"}));
    EXPECT_EQ(sdk.configValue("InterstitialsTimer", 20), 20);
    EXPECT_FALSE(sdk.isTrackingAuthorizationRequired());
}

TEST_F(WesternSdkTest, ScriptedReadinessComesWhenTheTestSaysAndOnlyOnce) {
    sdk.setBackend(std::make_unique<ScriptedWesternSdkBackend>());
    int readyCount = 0;
    sdk.addReadyHandler([&] { ++readyCount; });
    sdk.initialise();
    EXPECT_FALSE(sdk.isReady());
    // The second report finds the SDK already ready and must not reach the handlers, or whatever
    // waits for readiness would be done twice.
    sdk.reportReady();
    sdk.reportReady();
    EXPECT_TRUE(sdk.isReady());
    EXPECT_EQ(readyCount, 1);
}

TEST_F(WesternSdkTest, IntegerConfigurationValues) {
    auto& backend = sdk.setBackend(std::make_unique<ScriptedWesternSdkBackend>());
    struct Case {
        WesternConfigValue value;
        int expected;
    };
    // Text counts only when all of it, apart from surrounding spaces and a sign, is a whole number
    // that fits an int, so "12abc" and "99999999999" give the fallback 20. A 64-bit integer has
    // the same limit: 45 passes, 1 << 40 does not. A double or a bool is not converted.
    const Case cases[] = {
        {"30", 30},          {" -4 ", -4},      {"+7", 7},
        {"abc", 20},         {"12abc", 20},     {"", 20},
        {"99999999999", 20}, {int64_t{45}, 45}, {int64_t{1} << 40, 20},
        {2.5, 20},           {true, 20},
    };
    for (const Case& c : cases) {
        backend.setConfigValue("InterstitialsTimer", c.value);
        // The printed index tells which alternative of the variant the failing case held.
        EXPECT_EQ(sdk.configValue("InterstitialsTimer", 20), c.expected) << c.value.index();
    }
    EXPECT_EQ(sdk.configValue("Missing", 20), 20);
}

TEST_F(WesternSdkTest, LevelReportsAndPrivacyCallsAreRecordedAndCallBack) {
    auto& backend = sdk.setBackend(std::make_unique<ScriptedWesternSdkBackend>());
    // Moves the clock away from zero, so that the time check below would catch a record whose time
    // was never filled in.
    world.frames(30);
    int done = 0;
    sdk.notifyLevelStarted(3, std::nullopt);
    sdk.notifyLevelCompleted(
        3, [&] { ++done; }, std::nullopt);
    sdk.notifyLevelFailed(
        4, [&] { ++done; }, std::string("Four"));
    sdk.notifyLevelCompleted(5, nullptr, std::nullopt);
    sdk.openPrivacy([&] { ++done; });
    // Three callbacks were passed and all have run without another frame. The null one for level 5
    // is accepted and adds nothing.
    EXPECT_EQ(done, 3);

    EXPECT_TRUE(sdk.isTrackingAuthorizationRequired());
    backend.setTrackingAnswer(TrackingAuthorization::Denied);
    std::optional<TrackingAuthorization> answer;
    sdk.requestTrackingAuthorization([&](TrackingAuthorization status) { answer = status; });
    EXPECT_EQ(answer, TrackingAuthorization::Denied);
    EXPECT_FALSE(sdk.isTrackingAuthorizationRequired());

    const auto& calls = sdk.calls();
    // Five reports above and the tracking request make six; asking whether authorization is
    // required is not recorded. The test stops on a wrong count because the lines below index into
    // the list.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, WesternSdkCallKind::LevelStarted);
    EXPECT_EQ(calls[0].level, 3);
    EXPECT_EQ(calls[0].levelName, std::nullopt);
    EXPECT_DOUBLE_EQ(calls[0].time, world.time().time());
    EXPECT_EQ(calls[2].kind, WesternSdkCallKind::LevelFailed);
    EXPECT_EQ(calls[2].levelName, "Four");
    EXPECT_EQ(calls[4].kind, WesternSdkCallKind::OpenPrivacy);
    EXPECT_EQ(calls[5].kind, WesternSdkCallKind::RequestTrackingAuthorization);
}

}  // namespace
}  // namespace engine
