/*
 * Checks that analytics events go both to a JSON-lines file and to a list in memory, and that
 * remote configuration comes from an exchangeable backend. Each test gets a fresh world and a
 * folder of its own, and points the service at a file with setEventFile before it expects any
 * lines. The events are then read back through a real JSON parser, so a broken line fails the
 * test. Write failures are provoked through the file system, and the scripted backend stands in
 * for the remote side.
 */
#include "engine/analytics/Analytics.h"

#include "engine/analytics/ScriptedAnalyticsBackend.h"
#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class AnalyticsTest : public ::testing::Test {
protected:
    testing::TestWorld world;
    Analytics& analytics = world.service<Analytics>();
    // The process id and the test name keep runs in parallel from sharing a folder, which TearDown
    // removes with everything in it.
    fs::path folder = fs::temp_directory_path() /
                      ("posegame-analytics-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = folder / "analytics.jsonl";

    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    // A file that does not exist yet reads as no lines, since the first getline fails at once.
    std::vector<Json> readLines() const {
        std::vector<Json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(Json::parse(line));  // throws on a line that is not one object
        }
        return lines;
    }
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWrittenAtOnce) {
    analytics.setEventFile(file);
    // Lets the game clock run before the first event. No frame passes between the events, so one
    // value of time() fits all of them below.
    world.frames(6);
    analytics.addProgressionEvent(ProgressionStatus::Complete, "12");
    EXPECT_EQ(readLines().size(), 1u);  // flushed per event
    // The third part is empty and is left out of the written list, which becomes ["w1", "l2"]; the
    // score goes into a field of its own.
    analytics.addProgressionEvent(ProgressionStatus::Fail, "w1", "l2", "", 40);
    analytics.addDesignEvent("PackStartPoleDance3");
    analytics.addDesignEvent("Coins", 2.5);
    // The text holds quotes, a line break and a byte that is not valid UTF-8. The break has to be
    // escaped, or the event would spread over two lines.
    analytics.addErrorEvent(ErrorSeverity::Warning, "Level \"Skipped\" 4\n\xff");
    analytics.setCustomDimension(1, "F");

    std::vector<Json> lines = readLines();
    // Two progression events, two design events, one error and the custom dimension, which is
    // written as a line as well.
    ASSERT_EQ(lines.size(), 6u);
    for (Json& line : lines) {
        // The time is checked and then removed, so that whole objects can be compared below and an
        // unexpected extra field is noticed.
        EXPECT_EQ(line["time"].get<double>(), world.time().time());
        line.erase("time");
    }
    EXPECT_EQ(lines[0], Json::parse(R"({"type": "progression",
        "status": "Complete", "progression": ["12"]})"));
    EXPECT_EQ(lines[1]["progression"], Json::parse(R"(["w1", "l2"])"));
    EXPECT_EQ(lines[1]["score"], 40);
    EXPECT_EQ(lines[2], Json::parse(R"({"type": "design",
        "eventId": "PackStartPoleDance3"})"));
    EXPECT_EQ(lines[3]["value"], 2.5);
    EXPECT_EQ(lines[4]["severity"], "Warning");
    EXPECT_EQ(lines[4]["message"], "Level \"Skipped\" 4\n\xEF\xBF\xBD");  // broken byte replaced
    EXPECT_EQ(lines[5], Json::parse(R"({"type": "customDimension",
        "dimension": 1, "value": "F"})"));
    EXPECT_EQ(analytics.customDimension(1), "F");
    // A dimension that was never set reads as empty text and does not throw.
    EXPECT_EQ(analytics.customDimension(2), "");
}

TEST_F(AnalyticsTest, RecordsEveryEventForTests) {
    // No event file is set here: the list in memory is filled without one.
    analytics.addProgressionEvent(ProgressionStatus::Start, "7");
    analytics.addErrorEvent(ErrorSeverity::Info, "Level Restart 7");
    const auto& events = analytics.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, AnalyticsEventKind::Progression);
    EXPECT_EQ(events[0].status, ProgressionStatus::Start);
    EXPECT_EQ(events[0].progression, std::vector<std::string>{"7"});
    EXPECT_EQ(events[1].severity, ErrorSeverity::Info);
    EXPECT_EQ(events[1].message, "Level Restart 7");
    // An index out of range is refused with an exception instead of being stored; 4 is already too
    // high.
    EXPECT_THROW(analytics.setCustomDimension(4, "x"), std::out_of_range);
}

TEST_F(AnalyticsTest, UnwritableFileIsReportedOnceAndNothingIsLost) {
    fs::path blocked = folder / "blocked";
    // A regular file takes the place of the parent folder, so neither the folder nor the event
    // file can be created, whatever rights the user running the test has.
    std::ofstream(blocked) << "a file where a folder should be";
    analytics.setEventFile(blocked / "analytics.jsonl");
    // The capture begins after setEventFile, so the single error counted below comes from adding
    // the events: the first failure is logged, the second is not.
    LogCapture log;
    analytics.addDesignEvent("A");
    analytics.addDesignEvent("B");
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Analytics: cannot write events to " +
                                                  (blocked / "analytics.jsonl").string() +
                                                  "; keeping them in memory"));
    EXPECT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.unwrittenLineCount(), 2u);

    analytics.setEventFile(file);  // writable again: the waiting lines go out first
    analytics.addDesignEvent("C");
    // A and B had been waiting and C came after the switch, so the file holds them in the order
    // they were added and nothing is left in the queue.
    std::vector<Json> lines = readLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["eventId"], "A");
    EXPECT_EQ(lines[2]["eventId"], "C");
    EXPECT_EQ(analytics.unwrittenLineCount(), 0u);
}

TEST_F(AnalyticsTest, RemoteConfigurationFromTheBackend) {
    EXPECT_TRUE(analytics.isRemoteConfigReady());  // desktop: ready and empty
    EXPECT_EQ(analytics.remoteConfigValue("levelOrder", "none"), "none");
    // The service takes ownership and returns a reference of the concrete type, through which the
    // test goes on scripting the backend.
    auto& backend = analytics.setBackend(std::make_unique<ScriptedAnalyticsBackend>());
    EXPECT_FALSE(analytics.isRemoteConfigReady());
    backend.setRemoteConfigValue("levelOrder", "3-1");
    backend.setRemoteConfigReady(true);
    EXPECT_TRUE(analytics.isRemoteConfigReady());
    EXPECT_EQ(analytics.remoteConfigValue("levelOrder", "none"), "3-1");
}

}  // namespace
}  // namespace engine
