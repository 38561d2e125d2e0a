#pragma once
// Reads UTF-8 text one code point at a time, for laying text out. A byte sequence that is not
// well-formed UTF-8 (a stray continuation byte, a truncated or overlong sequence, a surrogate,
// a value past U+10FFFF) reads as U+FFFD, the replacement character. Stateless; any thread.

#include <cstddef>
#include <string_view>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    /// The code point starting at byte `at` of `text` (which must be short of its end), and
    /// `at` moved past it. An ill-formed sequence gives kReplacement and moves past its longest
    /// start that could still have been well-formed (at least one byte).
    static char32_t next(std::string_view text, size_t& at);
};

}  // namespace engine
