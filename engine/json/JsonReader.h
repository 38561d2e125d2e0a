#pragma once
// The one way outside JSON text (content files, touch scripts, the device file, SDK answers)
// becomes a document: a size and a nesting-depth limit that real files never come near, and
// every refusal a JsonError naming the source, line and column. Nothing here recurses as deep
// as the text nests. Stateless; any thread.

#include "engine/json/JsonError.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// What JsonReader accepts.
struct JsonLimits {
    /// The largest text read, in bytes; the biggest shipped file is a few ten kilobytes.
    size_t maxBytes = size_t{8} << 20;
    /// The deepest nesting of lists and objects; shipped files stay within 20.
    int maxDepth = 256;
    /// `//` and `/* */` comments are allowed (files people write), or refused.
    bool comments = true;
};

class JsonReader {
public:
    using Limits = JsonLimits;
    /// Strict JSON, for text that programs write (SDK answers).
    static constexpr Limits kStrict{.comments = false};

    /// The document in `text`; JsonError on `source` for malformed JSON, a number out of the
    /// range of a double ("1e999"), text nested deeper or longer than `limits`.
    static nlohmann::json parse(std::string_view text, const std::string& source,
                                const Limits& limits = {});
    /// The whole of `file` (checked against the size limit before it is read) parsed as above;
    /// JsonError for a file that is missing, cannot be read or is too large.
    static nlohmann::json readFile(const std::filesystem::path& file, const Limits& limits = {});
    /// The bytes of `file`, at most `maxBytes` of them; JsonError (line 0) for a file that is
    /// missing, cannot be read or is larger.
    static std::string readText(const std::filesystem::path& file, size_t maxBytes);
};

}  // namespace engine
