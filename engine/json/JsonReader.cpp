/*
 * Turns JSON text or files into nlohmann::json values under size and depth limits, reporting
 * refusals as JsonError. readFile gets the text through readText and hands it to parse. parse
 * checks the length, runs Prescan over the text and only then calls the library, whose exceptions
 * fromLibrary converts.
 */
#include "engine/json/JsonReader.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace {

/// One pass over the text, before the library parses it, for what the library does not
/// refuse with a place: nesting deeper than the limit and numbers no double can hold. Strings
/// and comments are passed over; anything malformed is left to the library to report.
class Prescan {
public:
    Prescan(std::string_view text, const std::string& source, const JsonReader::Limits& limits)
        : text_(text), source_(source), maxDepth_(limits.maxDepth), comments_(limits.comments) {}

    // Each branch moves on by at least one byte, so the loop ends, and does so through advance,
    // which keeps the line count right.
    void run() {
        while (at_ < text_.size()) {
            char c = text_[at_];
            if (c == '"') {
                skipString();
            } else if (comments_ && startsWith("//")) {
                skipUntil("\n");
            } else if (comments_ && startsWith("/*")) {
                // Stepping past the opening first keeps its own star from pairing with a slash
                // right after it and closing the comment.
                advance(2);
                skipUntil("*/");
            } else if (c == '[' || c == '{') {
                // With a limit of 2, "[[" passes and a third bracket fails.
                if (++depth_ > maxDepth_) {
                    fail("nested deeper than " + std::to_string(maxDepth_) + " levels");
                }
                advance(1);
            } else if (c == ']' || c == '}') {
                // Stopping at 0 on a surplus closer keeps the count from going negative, which
                // would let later nesting past the limit.
                depth_ = depth_ > 0 ? depth_ - 1 : 0;
                advance(1);
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                checkNumber();
            } else {
                advance(1);
            }
        }
    }

private:
    bool startsWith(std::string_view start) const { return text_.substr(at_).starts_with(start); }

    void advance(size_t count) {
        for (size_t end = std::min(at_ + count, text_.size()); at_ < end; ++at_) {
            if (text_[at_] == '\n') {
                ++line_;
                lineStart_ = at_ + 1;
            }
        }
    }

    void skipString() {
        advance(1);
        while (at_ < text_.size() && text_[at_] != '"') {
            // A backslash takes the next byte with it, so an escaped quote does not end the
            // string.
            advance(text_[at_] == '\\' ? 2 : 1);
        }
        advance(1);
    }

    void skipUntil(std::string_view end) {
        size_t found = text_.find(end, at_);
        // Without a terminator, the rest of the text is skipped.
        advance(found == std::string_view::npos ? text_.size() - at_ : found - at_ + end.size());
    }

    void checkNumber() {
        // The set is looser than JSON's grammar: "1-2" is taken whole, strtod reads the 1, and the
        // library is left to refuse the rest.
        size_t end = text_.find_first_not_of("0123456789+-.eE", at_);
        std::string number(text_.substr(at_, end == std::string_view::npos ? end : end - at_));
        // 1e999 becomes infinity and is refused; a number too small for a double does not, and
        // passes.
        if (std::isinf(std::strtod(number.c_str(), nullptr))) {
            fail("the number " + (number.size() > 40 ? number.substr(0, 40) + "..." : number) +
                 " is out of range");
        }
        advance(number.size());
    }

    [[noreturn]] void fail(const std::string& reason) const {
        throw JsonError(source_, line_, at_ - lineStart_ + 1, reason);
    }

    std::string_view text_;
    const std::string& source_;
    int maxDepth_;
    bool comments_;
    size_t at_ = 0;
    size_t line_ = 1;
    size_t lineStart_ = 0;
    int depth_ = 0;
};

/// The library's parse error as a JsonError: its message "[json.exception.parse_error.101]
/// parse error at line 2, column 5: reason" split into the place and the reason.
JsonError fromLibrary(const std::string& source, const nlohmann::json::exception& error) {
    std::string what = error.what();
    size_t prefix = what.find("] ");
    std::string message = prefix == std::string::npos ? what : what.substr(prefix + 2);
    size_t line = 0;
    size_t column = 0;
    size_t at = message.find(" at line ");
    // The search starts at the place, so a ": " earlier in the message is not taken for the end of
    // the place.
    size_t colon = message.find(": ", at == std::string::npos ? 0 : at);
    if (at != std::string::npos && colon != std::string::npos &&
        std::sscanf(message.c_str() + at, " at line %zu, column %zu", &line, &column) == 2) {
        message = message.substr(colon + 2);
    } else {
        // sscanf may have filled in `line` alone, so both go back to 0, which JsonError takes to
        // mean the whole text.
        line = 0;
        column = 0;
    }
    return JsonError(source, line, column, message);
}

std::string tooLong(const std::string& what, uintmax_t size, size_t limit) {
    return what + " is " + std::to_string(size) + " bytes long, more than the limit of " +
           std::to_string(limit);
}

}  // namespace

nlohmann::json JsonReader::parse(std::string_view text, const std::string& source,
                                 const Limits& limits) {
    if (text.size() > limits.maxBytes) {
        throw JsonError(source, 0, 0, tooLong("the text", text.size(), limits.maxBytes));
    }
    Prescan(text, source, limits).run();
    try {
        return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, limits.comments);
    } catch (const nlohmann::json::exception& error) {
        throw fromLibrary(source, error);
    }
}

std::string JsonReader::readText(const std::filesystem::path& file, size_t maxBytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw JsonError(file.string(), 0, 0, "file not found");
    }
    // A failure here stays in `error` and is reported after the read loop.
    uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > maxBytes) {
        throw JsonError(file.string(), 0, 0, tooLong("the file", size, maxBytes));
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    char buffer[65536];
    // The size test stops the loop no more than one buffer beyond the limit. The last, short read
    // sets the stream's fail state, but gcount still gives its bytes, so they are appended before
    // the loop ends.
    while (in && text.size() <= maxBytes) {
        in.read(buffer, sizeof buffer);
        text.append(buffer, static_cast<size_t>(in.gcount()));
    }
    if (error || !in.is_open() || in.bad()) {
        throw JsonError(file.string(), 0, 0, "the file cannot be read");
    }
    if (text.size() > maxBytes) {  // it grew while being read
        throw JsonError(file.string(), 0, 0, tooLong("the file", text.size(), maxBytes));
    }
    return text;
}

nlohmann::json JsonReader::readFile(const std::filesystem::path& file, const Limits& limits) {
    return parse(readText(file, limits.maxBytes), file.string(), limits);
}

}  // namespace engine
