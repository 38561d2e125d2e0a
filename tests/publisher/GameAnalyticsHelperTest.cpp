/*
 * Checks which analytics event the GameAnalyticsHelper component sends for each level outcome, for
 * normal and pack levels, and that it sends none in the editor. The component sits on an object in
 * the test's world and its events collect in that world's Analytics service. The tests turn an
 * event into one line of text with describe, so kind, status or severity, and content are compared
 * together.
 */
#include "publisher/analytics/GameAnalyticsHelper.h"

#include "engine/analytics/Analytics.h"
#include "engine/device/Device.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace posegame {
namespace {

using engine::AnalyticsEvent;
using engine::AnalyticsEventKind;

/// An event as one line: "progression Start 7", "design PackStartLove3", "error Info ...".
std::string describe(const AnalyticsEvent& event) {
    switch (event.kind) {
        case AnalyticsEventKind::Progression: {
            // Indexed by the enum's numeric value, so the order of these names must match the
            // order of the status enumerators; the severity names below depend on their enum in
            // the same way.
            const char* status[] = {"Start", "Complete", "Fail"};
            std::string line = std::string("progression ") + status[static_cast<int>(event.status)];
            for (const std::string& name : event.progression) {
                line += " " + name;
            }
            return line;
        }
        case AnalyticsEventKind::Design:
            return "design " + event.eventId;
        case AnalyticsEventKind::Error: {
            const char* severity[] = {"Debug", "Info", "Warning", "Error", "Critical"};
            return std::string("error ") + severity[static_cast<int>(event.severity)] + " " +
                   event.message;
        }
        case AnalyticsEventKind::CustomDimension:
            return "dimension";
    }
    // Reached just for a value outside the kinds listed above, which have no default case so that
    // a compiler can warn about a new one.
    return "?";
}

class GameAnalyticsHelperTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    // Bound after the world because members initialise in declaration order.
    engine::Analytics& analytics = world.service<engine::Analytics>();
    GameAnalyticsHelper& sink =
        world.createObject("GameManager").addComponent<GameAnalyticsHelper>();
};

TEST_F(GameAnalyticsHelperTest, EachEventOfNormalAndPackLevels) {
    using Send = std::function<void(AnalyticsHelper&, bool special)>;
    struct Case {
        const char* event;
        Send send;
        const char* normal;
        const char* special;
    };
    // Each sender gets level 7, pack "Love" and pack level 3 in both runs, and the flag picks
    // which of them show. A skip gives "Level Skipped 7" for a normal level and "Skipped Love3"
    // for a pack one. The reason "fell" and the failure count 4 appear in neither text.
    const Case cases[] = {
        {"started", [](AnalyticsHelper& s, bool p) { s.OnLevelStarted(7, p, "Love", 3); },
         "progression Start 7", "design PackStartLove3"},
        {"complete", [](AnalyticsHelper& s, bool p) { s.OnLevelComplete(7, p, "Love", 3); },
         "progression Complete 7", "design PackDoneLove3"},
        {"failed", [](AnalyticsHelper& s, bool p) { s.OnLevelFailed(7, "fell", p, "Love", 3); },
         "progression Fail 7", "design PackFailLove3"},
        {"skipped", [](AnalyticsHelper& s, bool p) { s.OnLevelSkipped(7, p, "Love", 3); },
         "error Warning Level Skipped 7", "error Warning Skipped Love3"},
        {"restarted", [](AnalyticsHelper& s, bool p) { s.OnLevelRestarted(7, p, "Love", 3); },
         "error Info Level Restart 7", "error Info Restart Love3"},
        {"excessive",
         [](AnalyticsHelper& s, bool p) { s.OnLevelExcessiveFailures(7, 4, p, "Love", 3); },
         "error Warning Excessive Failures 7", "error Warning Excessive Fail Love3"},
    };
    for (const Case& c : cases) {
        for (bool special : {false, true}) {
            // Events pile up in the service, so without clearing, the count of 1 would hold for
            // the first run alone.
            analytics.clearEvents();
            c.send(sink, special);
            ASSERT_EQ(analytics.events().size(), 1u) << c.event;
            EXPECT_EQ(describe(analytics.events()[0]), special ? c.special : c.normal)
                << c.event << (special ? " (pack level)" : "");
        }
    }
}

TEST_F(GameAnalyticsHelperTest, SendsNothingInsideTheEditor) {
    // The flag is set after the component was added, so the sender has to heed the device's
    // current state.
    world.service<engine::Device>().setEditor(true);
    sink.OnLevelStarted(7, false, "", 0);
    sink.OnLevelComplete(7, true, "Love", 3);
    sink.OnLevelFailed(7, "fell", false, "", 0);
    sink.OnLevelSkipped(7, false, "", 0);
    sink.OnLevelRestarted(7, true, "Love", 3);
    sink.OnLevelExcessiveFailures(7, 4, false, "", 0);
    EXPECT_TRUE(analytics.events().empty());
}

}  // namespace
}  // namespace posegame
