/*
 * Checks the text and level of the lines Log writes, and how it fills numbered placeholders, by
 * capturing the engine's log.
 */
#include "publisher/zq/Log.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace posegame::zq {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(ZqLogTest, WritesTaggedDebugAndErrorLines) {
    LogCapture log;
    Log::Error("Ad", "x");
    Log::Debug("Core", "ready");
    Log::Debug("Core", "level {0} of {1}", {"3", "9"});
    EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{"JXSDK: Ad x"});
    // Debug lines land at Info level. With arguments the line takes the longer form, with the type
    // in front and a colon after the tag.
    EXPECT_EQ(log.texts(LogLevel::Info),
              (std::vector<std::string>{"JXSDK: Core ready", "DEBUG/JXSDK: Core: level 3 of 9"}));
}

TEST(ZqLogTest, FormatsWithTypeTagAndPlaceholders) {
    struct Case {
        Log::LogType type;
        const char* message;
        std::vector<std::string> args;
        const char* expected;
    };
    // Placeholders go by index and may repeat, so "{1}-{0}-{1}" with a and b gives "b-a-b".
    // Doubled braces stand for one literal brace, and surplus arguments are ignored.
    const Case cases[] = {
        {Log::LogType::INFO, "{1}-{0}-{1}", {"a", "b"}, "INFO/JXSDK: Pay: b-a-b"},
        {Log::LogType::WARNING, "", {}, "WARNING/JXSDK: Pay: "},
        {Log::LogType::ERROR, "{{0}} is {0}", {"x"}, "ERROR/JXSDK: Pay: {0} is x"},
        {Log::LogType::DEBUG, "no placeholders", {"unused"}, "DEBUG/JXSDK: Pay: no placeholders"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Log::GetFormatMessageWithTAG("Pay", c.type, c.message, c.args), c.expected);
    }
}

TEST(ZqLogTest, AMessageThatDoesNotFitItsArgumentsIsKeptWithAWarning) {
    LogCapture log;
    // One argument leaves {1} without a value, and the last brace is never closed; the message
    // stays unformatted but still gets its prefix.
    EXPECT_EQ(Log::GetFormatMessageWithTAG("Pay", Log::LogType::DEBUG, "{1} and {", {"a"}),
              "DEBUG/JXSDK: Pay: {1} and {");
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace posegame::zq
