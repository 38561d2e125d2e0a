/*
 * Checks the tool manager from three sides: device actions against the recorded bridge calls, text
 * helpers as plain static functions, and HTTP posts against a server on this machine. The device
 * and HTTP tests go through the shared instance and need the fixture's bridge or world, while the
 * text tests run without a fixture. A post makes progress as frames run, so the HTTP helper drives
 * the world until one of two callbacks has filled a shared outcome. Log lines are compared down to
 * their spacing, so a change of wording there fails these tests.
 */
#include "publisher/zq/ToolManager.h"

#include "tests/engine/net/LocalHttpServer.h"
#include "tests/publisher/PublisherFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

namespace posegame::zq {
namespace {

using engine::JavaValue;
using engine::LogCapture;
using engine::LogLevel;
using engine::testing::LocalHttpServer;
using Dictionary = ToolManager::TextDictionary;

using ToolManagerTest = posegame::testing::PublisherFixture;

TEST_F(ToolManagerTest, DeviceActionsAreStaticCallsOfTheBridgeClass) {
    ToolManager& tools = *ToolManager::Instance();
    tools.ShockPhone();
    tools.ShockPhoneTime(250);
    tools.ApplicationExit();
    tools.SetKeyEnable();
    tools.ShowToast("saved");
    // The literal holds a backslash, the letter u and four hex digits, not the character itself.
    // The answer is an empty string and the call leaves no record: six calls are made above, but
    // the list below has five entries.
    EXPECT_EQ(tools.HexUnicodeToStr("\\u4f60"), "");

    // Arguments are variants, so equality needs the same alternative as well as the same value:
    // 250 has to arrive as int64_t.
    const std::pair<const char*, std::vector<JavaValue>> expected[] = {
        {"shockPhone", {}},   {"shockPhoneTime", {int64_t{250}}},    {"applicationExit", {}},
        {"setKeyEnable", {}}, {"showToast", {std::string("saved")}},
    };
    const auto& calls = bridge.calls();
    // Asserted rather than expected, because the loop indexes the expected list by the number of
    // recorded calls and would run past its end on an extra one.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, engine::AndroidCallKind::Static);
        EXPECT_EQ(calls[i].className, "com.tarquel.game.AndroidBridge");
        EXPECT_EQ(calls[i].method, expected[i].first);
        EXPECT_EQ(calls[i].args, expected[i].second) << expected[i].first;
    }
}

TEST(ToolManagerTextTest, DigestsAndJsonChecks) {
    // The digest is upper-case hex; the same bytes in lower case would not match.
    EXPECT_EQ(ToolManager::Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(ToolManager::Md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(ToolManager::Base64Encode("foobar"), "Zm9vYmFy");
    // The bits of e4 bd a0 regroup into the six-bit values 57, 11, 54 and 32, which are 5, L, 2
    // and g. Three bytes fill one group, so no padding follows.
    EXPECT_EQ(ToolManager::Base64Encode("\xe4\xbd\xa0"), "5L2g");  // UTF-8 bytes as they are

    // One whole object is required. Blanks around it pass, but arrays, strings and numbers are
    // refused although they are valid JSON, and so is text after the closing brace.
    const std::pair<const char*, bool> json[] = {
        {"{}", true},
        {R"({"a":{"b":[1]}})", true},
        {" { \"a\" : 1 } ", true},
        {"[1,2]", false},
        {"\"text\"", false},
        {"12", false},
        {"", false},
        {"{", false},
        {"{\"a\":1} trailing", false},
    };
    for (const auto& [text, isJson] : json) {
        EXPECT_EQ(ToolManager::IsJson(text), isJson) << text;
    }
}

TEST(ToolManagerTextTest, DictionaryTexts) {
    EXPECT_EQ(ToolManager::DictionaryToJson({}), "{}");
    // Entries keep the order they were given in; sorting by key would put a before b.
    EXPECT_EQ(ToolManager::DictionaryToJson({{"b", "2"}, {"a", "1"}}), R"({"b":"2","a":"1"})");
    // Quotes and backslashes would otherwise break the JSON.
    std::string escaped = ToolManager::DictionaryToJson({{"say", "\"hi\"\\"}});
    // The value has five characters: a quote, h, i, a quote and a backslash. Each quote and the
    // backslash gains a backslash of its own, which makes eight.
    EXPECT_EQ(escaped, R"({"say":"\"hi\"\\"})");
    EXPECT_TRUE(ToolManager::IsJson(escaped));

    EXPECT_EQ(ToolManager::DicToString({}), "");
    const Dictionary entries = {{"uid", "42"}, {"name", "Ann Lee"}, {"empty", ""}};
    std::string text = ToolManager::DicToString(entries);
    // A bar parts key from value and a backslash ends each entry, the last one included. An empty
    // value still keeps its bar.
    EXPECT_EQ(text, "uid|42\\name|Ann Lee\\empty|\\");
    // The round trip must restore order and the empty value, and the closing backslash must not
    // produce a fourth entry.
    EXPECT_EQ(ToolManager::StringToDic(text), entries);
    EXPECT_EQ(ToolManager::StringToDic(""), Dictionary{});
}

TEST(ToolManagerTextTest, StringToDicSkipsBadPiecesAndKeepsTheFirstOfARepeatedKey) {
    LogCapture log;
    // The pieces are a|1, junk, b|2|3, a|9 and c|4. Junk has no bar, b has two, and a is already
    // known, which gives the three warnings; a keeps its first value, 1.
    Dictionary dic = ToolManager::StringToDic("a|1\\junk\\b|2|3\\a|9\\c|4");
    EXPECT_EQ(dic, (Dictionary{{"a", "1"}, {"c", "4"}}));
    EXPECT_EQ(log.count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.mentions("key 'a' repeats"));
}

TEST(ToolManagerTextTest, RandomStringsAndAes) {
    EXPECT_EQ(ToolManager::GetRandomString(0), "");
    // A length of zero or below gives an empty text instead of an error.
    EXPECT_EQ(ToolManager::GetRandomString(-3), "");
    std::string text = ToolManager::GetRandomString(2000);
    ASSERT_EQ(text.size(), 2000u);
    EXPECT_EQ(
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
        std::string::npos);
    // The alphabet has 62 characters, so 2000 even draws give about 32 of each. Asking for more
    // than 50 leaves room for chance and still catches a generator stuck on part of the alphabet.
    EXPECT_GT(std::set<char>(text.begin(), text.end()).size(), 50u);  // the whole alphabet
    EXPECT_NE(ToolManager::GetRandomString(32), ToolManager::GetRandomString(32));

    const std::string key = "0123456789abcdef";
    const std::string iv = "fedcba9876543210";
    std::optional<std::string> cipher = ToolManager::AesEncrypt("{\"uid\":1}", key, iv);
    ASSERT_TRUE(cipher);
    // The plain text is 9 bytes and is padded to one block of 16. The result is raw bytes: as
    // Base64 it would be 24 characters long.
    EXPECT_EQ(cipher->size(), 16u);
    EXPECT_EQ(ToolManager::AesDecrypt(*cipher, key, iv), "{\"uid\":1}");
    LogCapture quiet;
    // A failure comes back as an empty optional. The key has five bytes, where AES takes 16, 24 or
    // 32; the cipher text on the next line has ten bytes, which is no multiple of 16.
    EXPECT_FALSE(ToolManager::AesEncrypt("x", "short", iv));
    EXPECT_FALSE(ToolManager::AesDecrypt("not blocks", key, iv));
}

class ToolManagerHttpTest : public posegame::testing::PublisherFixture {
protected:
    // Whether a field is set tells which callback ran. An error may be set and still be an empty
    // text, so test for presence, not for content; both fields stay empty after a timeout.
    struct Outcome {
        std::optional<std::string> success;
        std::optional<std::string> error;
        bool done() const { return success || error; }
    };

    // Posts through the manager and runs frames until a callback ran (at most 10 s).
    Outcome post(const std::string& url, const std::string& params = "a=1") {
        // Shared with both callbacks, so one that runs after the wait was given up still writes
        // into a living object and not into a finished stack frame.
        auto outcome = std::make_shared<Outcome>();
        ToolManager::Instance()->HttpRequest(
            url, params, [outcome](std::string body) { outcome->success = body; },
            [outcome](std::string error) { outcome->error = error; });
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!outcome->done() && std::chrono::steady_clock::now() < giveUp) {
            world.frame();
            // The transfer needs real time as well as frames; the pause keeps this loop from
            // spinning through frames while the server answers.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *outcome;
    }
};

TEST_F(ToolManagerHttpTest, OnlyANonEmpty200AnswerIsASuccess) {
    // For the two expectations, nullopt means that the callback must not have run, while an empty
    // text means that it ran with nothing to say.
    struct Case {
        int status;
        const char* reason;
        const char* body;
        std::optional<std::string> success;
        std::optional<std::string> error;
        const char* logLine;
    };
    // The status alone does not decide. An empty 200 goes to the error callback with an empty
    // text, a 202 goes there with its body, and for a 404 the status text replaces the body.
    const Case cases[] = {
        {200, "OK", "{\"code\":0}", "{\"code\":0}", std::nullopt,
         "JXSDK: HttpRequest HttpRequest responseCode:200   response: {\"code\":0}"},
        {200, "OK", "", std::nullopt, "",
         "JXSDK: HttpRequest HttpRequest responseCode:200   response: "},
        {202, "Accepted", "queued", std::nullopt, "queued",
         "JXSDK: HttpRequest HttpRequest responseCode:202   response: queued"},
        {404, "Not Found", "no page", std::nullopt, "HTTP 404",
         "JXSDK: HttpRequest HttpRequest NetworkError response: HTTP 404, isHttpError: True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        LocalHttpServer server(LocalHttpServer::response(c.status, c.reason, c.body));
        LogCapture log;
        Outcome outcome = post(server.url("/report"));
        EXPECT_EQ(outcome.success, c.success);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_TRUE(log.mentions(c.logLine));
    }
}

TEST_F(ToolManagerHttpTest, ARefusedConnectionReachesOnErrorWithTheReason) {
    LogCapture log;
    // Nothing listens on this port, so the connection fails before any HTTP status exists; that is
    // why the log line below ends in False, where the 404 above has True.
    Outcome outcome = post("http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()));
    ASSERT_TRUE(outcome.error);
    EXPECT_FALSE(outcome.success);
    EXPECT_NE(*outcome.error, "");
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "JXSDK: HttpRequest HttpRequest NetworkError "
                             "response: " +
                                 *outcome.error + ", isHttpError: False"));
}

TEST_F(ToolManagerHttpTest, TheRequestIsLoggedAndPostedWithTheContentTypeOfItsUrl) {
    LocalHttpServer server(LocalHttpServer::response(200, "OK", "ok"));
    // Request alone makes the routine without running it.
    std::optional<engine::Routine> idle =
        ToolManager::Instance()->Request(server.url("/x"), "p=0", nullptr, nullptr);
    ASSERT_TRUE(idle);
    // Three frames give the routine its chance: had Request started it, the server could have seen
    // a post.
    world.frames(3);
    EXPECT_TRUE(server.requests().empty());

    LogCapture log;
    // The p after \x02 is no hex digit, so the escape ends there and the body starts with two
    // control bytes. This URL is sent as octet-stream, the login URL below as form data.
    post(server.url("/v1/postLittleGameData"), "\x01\x02payload");
    post(server.url("/v1/login"), "user=ann&pass=x");
    EXPECT_TRUE(log.contains(LogLevel::Info,
                             "JXSDK: HttpRequest HttpRequest url = " + server.url("/v1/login") +
                                 "     requestParams = user=ann&pass=x"));
    std::vector<std::string> requests = server.requests();
    // The idle routine must not appear here either. Each post waits for its callback before the
    // next begins, so the requests stand in call order.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].find("Content-Type: application/octet-stream\r\n"), std::string::npos);
    // The body must follow the blank line byte for byte, without URL encoding of the control
    // bytes.
    EXPECT_NE(requests[0].find("\r\n\r\n\x01\x02payload"), std::string::npos);
    EXPECT_NE(requests[1].find("Content-Type: application/x-www-form-urlencoded\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace posegame::zq
