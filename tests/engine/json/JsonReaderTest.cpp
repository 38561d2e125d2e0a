/*
 * Checks that JsonReader turns down oversized, too deeply nested and malformed JSON quickly and
 * with an exact message, and that it still accepts text right at its limits. The hostile texts run
 * through one parameterised test that compares the whole message, so a change of wording or of
 * column counting shows up here. Lines and columns count from 1. The file test writes into a
 * temporary folder and expects the file's path where the text tests expect the given source name.
 */
#include "engine/json/JsonReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

// The depth counts the brackets alone: nested(2) gives [[1]].
std::string nested(size_t depth, std::string_view inner = "1") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

struct Hostile {
    const char* name;
    std::string text;
    /// The whole message: source, place and reason.
    std::string message;
};

class JsonReaderHostileTest : public ::testing::TestWithParam<Hostile> {};

TEST_P(JsonReaderHostileTest, IsRefusedWithItsPlace) {
    auto started = std::chrono::steady_clock::now();
    // Only JsonError is caught, so an exception of another type escaping from the parser fails the
    // test.
    try {
        JsonReader::parse(GetParam().text, "level.json");
        FAIL() << "accepted";
    } catch (const JsonError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
        EXPECT_EQ(error.source(), "level.json");
    }
    // Refused at once, not after building a document of the whole text.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

// A column points at the offending character, or one past the end where the input runs out:
// Truncated has 11 characters and reports column 12. DeepList and DeepObjects stay under the byte
// limit, so their depth is what refuses them, while OpenListsOnly breaks both limits and is
// refused for its size. NulByte passes its length of 7 because the string would otherwise end at
// the zero byte. GoogleTest builds the test names from the name field, so it must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonReaderHostileTest,
    ::testing::Values(
        Hostile{"DeepList", nested(100000),
                "level.json: line 1, column 257: nested deeper than 256 levels"},
        Hostile{"DeepObjects",
                std::string(1, '{') +
                    [] {
                        // Each repeat is five characters long and opens one more level after the
                        // first brace, so the 257th brace stands at column 1 + 256 * 5 = 1281.
                        std::string text;
                        for (int i = 0; i < 100000; ++i)
                            text += "\"a\":{";
                        return text;
                    }(),
                "level.json: line 1, column 1281: nested deeper than 256 levels"},
        Hostile{"OpenListsOnly", std::string(20 << 20, '['),
                "level.json: the text is 20971520 bytes long, more than the limit of 8388608"},
        Hostile{"HugeExponent", "{\n  \"speed\": 1e999\n}",
                "level.json: line 2, column 12: the number 1e999 is out of range"},
        Hostile{"NegativeHugeExponent", "[0, -2E+400]",
                "level.json: line 1, column 5: the number -2E+400 is out of range"},
        Hostile{"HugeInteger", "[" + std::string(400, '9') + "]",
                "level.json: line 1, column 2: the number "
                "9999999999999999999999999999999999999999... is out of range"},
        Hostile{"Truncated", "{\"a\": [1, 2",
                "level.json: line 1, column 12: syntax error while parsing array - unexpected "
                "end of input; expected ']'"},
        Hostile{"UnterminatedString", "[\"abc",
                "level.json: line 1, column 6: syntax error while parsing value - invalid "
                "string: missing closing quote; last read: '\"abc'"},
        Hostile{"Empty", "",
                "level.json: line 1, column 1: syntax error while parsing value - unexpected "
                "end of input; expected '[', '{', or a literal"},
        Hostile{"NulByte", std::string("[1,\0 2]", 7),
                "level.json: line 1, column 4: syntax error while parsing value - unexpected "
                "end of input; expected '[', '{', or a literal"}),
    [](const auto& info) { return info.param.name; });

TEST(JsonReaderTest, BracketsInStringsAndCommentsDoNotCount) {
    std::string deepText = "\"" + std::string(1000, '[') + "\"";
    // Each run of 1000 brackets would break the depth limit if it were counted. The second string
    // has an escaped quote before its bracket, which must not be taken for the end of the string.
    // 1e308 still fits a double.
    std::string text = "// " + std::string(1000, '{') + "\n/* " + std::string(1000, '[') + " */ [" +
                       deepText + ", \"\\\"[\", 1e308, 1e-999]";
    nlohmann::json json = JsonReader::parse(text, "level.json");
    ASSERT_EQ(json.size(), 4u);
    EXPECT_EQ(json[1], "\"[");
    EXPECT_EQ(json[3], 0.0);  // too small a number is zero, as the parser reads it

    // 256 levels is the deepest nesting allowed; the 257th is refused.
    EXPECT_EQ(JsonReader::parse(nested(256), "level.json"), nlohmann::json::parse(nested(256)));
}

TEST(JsonReaderTest, StrictLimitsRefuseCommentsAndOwnLimitsApply) {
    EXPECT_THROW(JsonReader::parse("{} // note", "answer", JsonReader::kStrict), JsonError);
    // Each refused text breaks one limit only: [[[1]]] is 7 bytes but 3 deep, and the flat list is
    // 1 deep but 15 bytes. [[1]] sits exactly at depth 2.
    JsonLimits small{.maxBytes = 10, .maxDepth = 2};
    EXPECT_THROW(JsonReader::parse("[[[1]]]", "answer", small), JsonError);
    EXPECT_THROW(JsonReader::parse("[1, 2, 3, 4, 5]", "answer", small), JsonError);
    EXPECT_EQ(JsonReader::parse("[[1]]", "answer", small), nlohmann::json::parse("[[1]]"));
}

class JsonReaderFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder_); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("posegame-json-" + std::to_string(::getpid()));
};

TEST_F(JsonReaderFileTest, FilesAreRefusedByNameBeforeTheyAreRead) {
    std::filesystem::path big = folder_ / "big.json";
    // The temporary stream is closed at the end of the statement, before the file is resized.
    std::ofstream(big) << "[";
    std::filesystem::resize_file(big, size_t{9} << 20);  // sparse: nothing is written
    std::filesystem::path deep = folder_ / "deep.json";
    std::ofstream(deep) << "{\n\"kind\": " << nested(60000) << "}";
    std::filesystem::path good = folder_ / "good.json";
    std::ofstream(good) << "{\"a\": [1, 2]} // done";

    // The folder itself stands for a path that exists but is not a regular file.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {big, ": the file is 9437184 bytes long, more than the limit of 8388608"},
        {folder_ / "missing.json", ": file not found"},
        {folder_, ": file not found"},
        {deep, ": line 2, column 264: nested deeper than 256 levels"},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        try {
            JsonReader::readFile(file);
            // Unlike FAIL(), this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const JsonError& error) {
            EXPECT_EQ(std::string(error.what()), file.string() + message);
        }
    }
    EXPECT_EQ(JsonReader::readFile(good)["a"][1], 2);
}

}  // namespace
}  // namespace engine
