/*
 * Checks where CorvantideHelper sends level events and when. Starts, completions and failures of
 * single levels go to the SDK facade, while pack levels, marked by the true flag, go to analytics
 * under the pack's name and number. Those reports depend on reportReady(): a start waits a frame,
 * a start or completion that comes too early gets one retry after 5 s, and an early failure is
 * dropped. Inside the editor nothing is sent.
 */
#include "publisher/analytics/CorvantideHelper.h"

#include "engine/analytics/Analytics.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/western/ScriptedWesternSdkBackend.h"
#include "engine/western/WesternSdk.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace posegame {
namespace {

using engine::LogLevel;
using engine::WesternSdkCallKind;

// The sink is the last member, so the log capture and the scripted backend are in place before it
// is created. run() adds 0.5 before the cast to round to the nearest frame; otherwise a product
// just under 114 for 1.9 s would lose a frame.
class CorvantideHelperTest : public ::testing::Test {
protected:
    /// Frames of 1/60 s for `seconds` of game time.
    void run(double seconds) { world.frames(static_cast<int>(seconds * 60 + 0.5)); }

    // Reduces the calls to their kinds, so a test can compare the whole sequence at once.
    std::vector<WesternSdkCallKind> sdkCalls() const {
        std::vector<WesternSdkCallKind> kinds;
        for (const engine::WesternSdkCall& call : sdk.calls()) {
            kinds.push_back(call.kind);
        }
        return kinds;
    }
    // An error event carries its text in message, other events in eventId; both are put in one
    // list in the order sent.
    std::vector<std::string> analyticsTexts() const {
        std::vector<std::string> texts;
        for (const engine::AnalyticsEvent& event : analytics.events()) {
            texts.push_back(event.kind == engine::AnalyticsEventKind::Error ? event.message
                                                                            : event.eventId);
        }
        return texts;
    }

    engine::testing::TestWorld world;
    engine::LogCapture log;
    engine::WesternSdk& sdk = world.service<engine::WesternSdk>();
    engine::ScriptedWesternSdkBackend& backend =
        sdk.setBackend(std::make_unique<engine::ScriptedWesternSdkBackend>());
    engine::Analytics& analytics = world.service<engine::Analytics>();
    engine::SceneObject& object = world.createObject("GameManager");
    CorvantideHelper& sink = object.addComponent<CorvantideHelper>();
};

// Readiness alone does not send the report. At 4.9 s after the completion it is still waiting, at
// 5.1 s the retry has sent it, and ten more seconds bring no second copy.
TEST_F(CorvantideHelperTest, ACompletionBeforeReadinessIsReportedOnceAfterTheRetry) {
    world.frame();
    sink.OnLevelComplete(4, false, "", 0);
    run(3);
    sdk.reportReady();
    run(1.9);
    EXPECT_TRUE(sdk.calls().empty()) << "the retry waits its 5 s";
    run(0.2);
    ASSERT_EQ(sdkCalls(), std::vector{WesternSdkCallKind::LevelCompleted});
    EXPECT_EQ(sdk.calls()[0].level, 4);
    EXPECT_EQ(sdk.calls()[0].levelName, std::nullopt);
    run(10);
    EXPECT_EQ(sdk.calls().size(), 1u);
}

TEST_F(CorvantideHelperTest, AStartIsReportedOneFrameLater) {
    sdk.reportReady();
    sink.OnLevelStarted(7, false, "", 0);
    sink.OnLevelStarted(7, true, "Love", 3);
    EXPECT_TRUE(sdk.calls().empty());
    world.frame();
    EXPECT_EQ(sdkCalls(), std::vector{WesternSdkCallKind::LevelStarted});
    EXPECT_EQ(sdk.calls()[0].level, 7);
    // The event is named after the pack and its number, 3, while the log line below uses the
    // level, 7.
    EXPECT_EQ(analyticsTexts(), std::vector<std::string>{"PackStartLove3"});
    EXPECT_TRUE(log.contains(LogLevel::Info, "Issuing level start analytics 7"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Issuing level start analytics Love7"));
}

// There is one retry only: readiness that comes after it does not bring the reports back.
TEST_F(CorvantideHelperTest, ReportsStillNotReadyAfterTheRetryAreDropped) {
    sink.OnLevelStarted(8, false, "", 0);
    sink.OnLevelComplete(8, true, "Love", 4);
    world.frame();
    EXPECT_TRUE(log.contains(LogLevel::Info, "Retrying level start analytics 8"));
    run(5.05);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Unable to log level start"));
    sdk.reportReady();
    run(10);
    EXPECT_TRUE(sdk.calls().empty());
    EXPECT_TRUE(analytics.events().empty());
}

TEST_F(CorvantideHelperTest, AReportGoesWithItsSink) {
    sink.OnLevelComplete(4, false, "", 0);
    // Lets a frame pass with the report still pending, then removes the object that owns it.
    world.frame();
    world.destroy(object);
    sdk.reportReady();
    run(6);
    EXPECT_TRUE(sdk.calls().empty());
}

TEST_F(CorvantideHelperTest, AFailureBeforeReadinessIsNeverReported) {
    sink.OnLevelFailed(5, "fell", false, "", 0);
    sink.OnLevelFailed(5, "fell", true, "Love", 2);
    sdk.reportReady();
    // Longer than the 5 s retry, so a failure that had been kept for later would show up here.
    run(6);
    EXPECT_TRUE(sdk.calls().empty());
    EXPECT_TRUE(analytics.events().empty()) << "no PackFail either";

    sink.OnLevelFailed(5, "fell", false, "", 0);
    sink.OnLevelFailed(5, "fell", true, "Love", 2);
    EXPECT_EQ(sdkCalls(), std::vector{WesternSdkCallKind::LevelFailed}) << "at once when ready";
    EXPECT_EQ(analyticsTexts(), std::vector<std::string>{"PackFailLove2"});
}

// The plain helper sends at once whether the SDK is ready or not, so the first check sees one
// event in both rounds. The second copy, from the sink, appears after a frame and only in the
// ready round.
TEST_F(CorvantideHelperTest, APackRestartIsSentByBothSinksTheFacadeOneAFrameLaterWhenReady) {
    auto& plain = object.addComponent<GameAnalyticsHelper>();
    for (bool ready : {false, true}) {
        if (ready) {
            sdk.reportReady();
        }
        // Without this the second round would still hold the event of the first.
        analytics.clearEvents();
        plain.OnLevelRestarted(6, true, "Love", 3);
        sink.OnLevelRestarted(6, true, "Love", 3);
        EXPECT_EQ(analyticsTexts(), std::vector<std::string>{"Restart Love3"});
        world.frame();
        std::vector<std::string> expected{"Restart Love3"};
        if (ready) {
            expected.push_back("Restart Love3");
        }
        EXPECT_EQ(analyticsTexts(), expected) << (ready ? "ready" : "not ready");
    }
    EXPECT_TRUE(sdk.calls().empty()) << "a restart never reaches the facade";
}

// Neither reportReady() nor a frame comes before the check: both events go to analytics at once,
// even the skip of a single level.
TEST_F(CorvantideHelperTest, SkipsAndRepeatedFailuresNeedNoReadiness) {
    sink.OnLevelSkipped(9, false, "", 0);
    sink.OnLevelExcessiveFailures(9, 3, true, "Love", 1);
    EXPECT_EQ(analyticsTexts(),
              (std::vector<std::string>{"Level Skipped 9", "Excessive Fail Love1"}));
}

TEST_F(CorvantideHelperTest, SendsNothingInsideTheEditor) {
    world.service<engine::Device>().setEditor(true);
    // Ready on purpose, so that silence can only come from the editor setting. The 6 s below also
    // outlast the retry wait.
    sdk.reportReady();
    sink.OnLevelStarted(7, false, "", 0);
    sink.OnLevelComplete(7, true, "Love", 3);
    sink.OnLevelFailed(7, "fell", false, "", 0);
    sink.OnLevelRestarted(7, true, "Love", 3);
    sink.OnLevelSkipped(7, false, "", 0);
    sink.OnLevelExcessiveFailures(7, 4, false, "", 0);
    run(6);
    EXPECT_TRUE(sdk.calls().empty());
    EXPECT_TRUE(analytics.events().empty());
}

}  // namespace
}  // namespace posegame
