/*
 * Decodes byte strings with Utf8::next and compares the code points, for valid text and for broken
 * sequences.
 */
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The loop has no increment of its own: next() moves `at` past what it read, and must do so even
// on bad bytes or the loop would not end.
std::u32string decode(std::string_view text) {
    std::u32string codePoints;
    for (size_t at = 0; at < text.size();) {
        codePoints += Utf8::next(text, at);
    }
    return codePoints;
}

TEST(Utf8Test, WellFormedTextReadsAsItsCodePoints) {
    EXPECT_EQ(decode("A\xC3\xA9\xE9\x97\xAF\xF0\x9F\x98\x80!"), U"A\u00E9\u95EF\U0001F600!");
    // A real U+FFFD in the text is valid and reads as itself, as does the highest code point.
    EXPECT_EQ(decode("\xEF\xBF\xBD\xF4\x8F\xBF\xBF"), U"\uFFFD\U0010FFFF");
}

TEST(Utf8Test, EachIllFormedSequenceReadsAsOneReplacementCharacter) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string codePoints;
    };
    const std::u32string r(1, Utf8::kReplacement);
    // E9 97 before a z is a valid start cut short, so it gives one replacement and the z survives.
    // After E0, 80 is not allowed, so those three bytes give one each.
    const Case cases[] = {
        {"stray continuation bytes", "a\x80\xBF", U"a" + r + r},
        {"bytes that start nothing", "\xC0\xC1\xF5\xFF", r + r + r + r},
        {"a lead cut off by the end", "a\xE9\x97", U"a" + r},
        {"a lead cut off by the next character", "\xE9\x97z\xC3", r + U"z" + r},
        {"an overlong form", "\xE0\x80\xAF", r + r + r},
        {"a surrogate", "\xED\xA0\x80", r + r + r},
        {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode(c.bytes), c.codePoints) << c.what;
    }
}

}  // namespace
}  // namespace engine
