/*
 * Tests InputScript along its three ways in: JSON files, JSON text and calls from code. Bad JSON
 * input gives an empty optional and an error in the log that names the source, while code that
 * adds an impossible event gets an exception.
 */
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "tests/engine/input/DataPath.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

using testing::inputDataPath;

TEST(InputScriptTest, LoadsEveryKindOfEvent) {
    LogCapture log;
    auto script = InputScript::loadFile(inputDataPath("every-kind.json"));
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    EXPECT_EQ(script->clock(), InputScript::Clock::Seconds);
    const auto& entries = script->entries();
    // The indices below follow the order of events in every-kind.json, so inserting an event there
    // shifts them.
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[1].event.kind, InputEventKind::TouchCancel);
    EXPECT_EQ(entries[1].event.fingerId, 1);
    EXPECT_EQ(entries[1].event.position, Vec2(10, 25));
    EXPECT_DOUBLE_EQ(entries[2].at, 0.2);
    EXPECT_EQ(entries[2].event.button, 1);
    EXPECT_EQ(entries[5].event.key, KeyCode::LeftShift);
    EXPECT_FLOAT_EQ(entries[7].event.scrollDelta, -1.5f);
    EXPECT_EQ(entries[8].event.text, "gem 300");
}

// One refused file, with the text that must follow the "Input script '<path>': " prefix in the
// log, word for word.
struct BadFile {
    const char* file;
    const char* reason;
};

class BadInputScriptTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadInputScriptTest, IsRefusedWithTheFileTheEntryAndTheReason) {
    LogCapture log;
    auto path = inputDataPath(GetParam().file);
    EXPECT_FALSE(InputScript::loadFile(path).has_value());
    std::string expected = "Input script '" + path.string() + "': " + GetParam().reason;
    // The whole list is compared, so a second error for the same file fails the test just as a
    // wrong text does.
    EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{expected});
}

// Entry numbers in the reasons count from zero: events[1] is the second entry. Files that are
// valid JSON but break a touch sequence or the time order are refused like malformed ones.
INSTANTIATE_TEST_SUITE_P(
    Files, BadInputScriptTest,
    ::testing::Values(
        BadFile{"no-such-file.json", "file not found"},
        BadFile{"malformed.json",
                "not valid JSON: line 2, column 1: syntax error while parsing "
                "array - unexpected end of input; expected ']'"},
        BadFile{"deep-kind.json",
                "not valid JSON: line 2, column 274: nested deeper than 256 levels"},
        BadFile{"number-overflow.json",
                "not valid JSON: line 2, column 10: the number 1e999 is out of range"},
        BadFile{"not-an-object.json", "expected an object with an \"events\" list"},
        BadFile{"unknown-kind.json", "events[1]: unknown event kind \"touchDrag\""},
        BadFile{"missing-position.json", "events[0]: missing \"position\""},
        BadFile{"bad-position.json",
                "events[0]: \"position\" must be a list of two numbers [x, y]"},
        BadFile{"unknown-key.json", "events[0]: unknown key \"spacebar\""},
        BadFile{"finger-not-down.json", "events[1]: touchMove for finger 1, which is not down"},
        BadFile{"out-of-order.json", "events[1]: \"at\" 3 is earlier than the entry before it (5)"},
        BadFile{"misspelt-field.json", "events[0]: field \"fnger\" is not used by touchDown"},
        BadFile{"bad-frame.json",
                "events[0]: \"at\" must be a whole frame number of at least 1, not 0.5"}));

TEST(InputScriptTest, ParseNamesItsSourceAndChecksTheClock) {
    LogCapture log;
    EXPECT_FALSE(InputScript::parse(R"({"clock": "ticks", "events": []})", "inline").has_value());
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "Input script 'inline': \"clock\" must be \"frames\" or \"seconds\""));
    // The clock may be left out, and an empty event list is a valid script.
    EXPECT_TRUE(InputScript::parse(R"({"events": []})", "inline")->empty());
}

TEST(InputScriptTest, CodeThatBreaksAFingersSequenceThrows) {
    InputScript script;
    script.tap(0, {1, 1}, 1);
    // The tap has already lifted finger 0, so a second lift has no landing to belong to.
    EXPECT_THROW(script.add(2, InputEvent::touch(InputEventKind::TouchUp, 0, {1, 1})),
                 std::invalid_argument);
    // Finger 1 is free to land, but time 1 lies before the tap's lift, and entries may not go back
    // in time.
    EXPECT_THROW(script.add(1, InputEvent::touch(InputEventKind::TouchDown, 1, {1, 1})),
                 std::invalid_argument);
    script.drag(0, {0, 0}, {30, 60}, 5, 3);
    // Two entries from the tap and five from the drag: a landing, three moves and a lift. The two
    // refused calls added nothing.
    ASSERT_EQ(script.entries().size(), 7u);
    // Entry 2 is the drag's landing at (0, 0) and entry 3 its first move, a third of the way to
    // (30, 60), which is (10, 20).
    EXPECT_EQ(script.entries()[3].event.position, Vec2(10, 20));
    // The landing is at 5, the moves at 6, 7 and 8, and the lift at 9.
    EXPECT_DOUBLE_EQ(script.entries()[6].at, 9);
}

}  // namespace
}  // namespace engine
