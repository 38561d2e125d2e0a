#include "publisher/zq/AnswerText.h"

#include "engine/json/JsonReader.h"

#include "publisher/zq/Log.h"

#include <charconv>

namespace posegame::zq {

std::vector<std::string> AnswerText::split(std::string_view text, char separator, size_t maxParts) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() + 1 < maxParts) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            break;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

bool AnswerText::isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::optional<int> AnswerText::parseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<nlohmann::json> AnswerText::parseObject(std::string_view text) {
    try {
        nlohmann::json json =
            engine::JsonReader::parse(text, "SDK answer", engine::JsonReader::kStrict);
        if (json.is_object()) {
            return json;
        }
    } catch (const engine::JsonError&) {
    }
    return std::nullopt;
}

void AnswerText::ignored(std::string_view tag, std::string_view answer, std::string_view why,
                         std::string_view text) {
    Log::Error(tag,
               std::string(answer) + " ignored (" + std::string(why) + "): " + std::string(text));
}

}  // namespace posegame::zq
