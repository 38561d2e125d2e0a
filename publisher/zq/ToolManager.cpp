/*
 * Passes device actions and HTTP requests to a platform object, and implements the text helpers
 * itself. init() creates that object once, giving it the World from which it gets its HttpClient.
 * Request() and StreamRequest() return a routine for the caller to run, while HttpRequest() and
 * HttpStreamRequest() start it on this manager. The helpers keep no state between calls;
 * DicToString() and StringToDic() share one text format, so a change to either separator must be
 * made in both.
 */
#include "publisher/zq/ToolManager.h"

#include "engine/crypto/Crypto.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "publisher/zq/ToolAndroid.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <random>

namespace posegame::zq {

namespace {

std::string jsonString(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Cuts the text at each separator and keeps empty pieces, so n separators give n + 1 pieces and an
// empty text gives one empty piece. The pieces are views into the given text and must not outlive
// it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t end = text.find(separator, start);
        // For the last piece end is npos, which makes the count far too large; substr cuts it to
        // what remains.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

}  // namespace

void ToolManager::init() {
    if (!mInterface) {
        mInterface = std::make_unique<ToolAndroid>(world());
        mInterface->init();
    }
}

std::optional<engine::Routine> ToolManager::Request(std::string url, std::string requestParams,
                                                    TextCallback onSuccess, TextCallback onError) {
    return platform().Request(std::move(url), std::move(requestParams), std::move(onSuccess),
                              std::move(onError));
}

void ToolManager::HttpRequest(std::string url, std::string requestParams, TextCallback onSuccess,
                              TextCallback onError) {
    // Without a routine nothing is started and neither callback runs, so a caller can't count on
    // an answer on every platform.
    if (std::optional<engine::Routine> routine = Request(
            std::move(url), std::move(requestParams), std::move(onSuccess), std::move(onError))) {
        startRoutine(std::move(*routine));
    }
}

std::optional<engine::Routine> ToolManager::StreamRequest(std::string url,
                                                          std::string requestParams,
                                                          std::string tag, TextCallback onSuccess,
                                                          TextCallback onError) {
    return platform().StreamRequest(std::move(url), std::move(requestParams), std::move(tag),
                                    std::move(onSuccess), std::move(onError));
}

void ToolManager::HttpStreamRequest(std::string url, std::string value, std::string tag,
                                    TextCallback onSuccess, TextCallback onError) {
    if (std::optional<engine::Routine> routine =
            StreamRequest(std::move(url), std::move(value), std::move(tag), std::move(onSuccess),
                          std::move(onError))) {
        startRoutine(std::move(*routine));
    }
}

std::string ToolManager::Md5(std::string_view str) {
    std::string hex = engine::Crypto::md5Hex(str);
    // The parameter is unsigned char because toupper is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return hex;
}

std::string ToolManager::Base64Encode(std::string_view plainText) {
    return engine::Crypto::base64Encode(plainText);
}

bool ToolManager::IsJson(std::string_view jsonString) {
    // The parser reports bad text by throwing, which here simply means "no". Valid JSON of another
    // kind, such as [1] or "a", also gives false.
    try {
        return engine::JsonReader::parse(jsonString, "JSON text", engine::JsonReader::kStrict)
            .is_object();
    } catch (const engine::JsonError&) {
        return false;
    }
}

std::string ToolManager::DictionaryToJson(const TextDictionary& dict) {
    std::string json = "{";
    for (const auto& [key, value] : dict) {
        // A size above 1 means an entry already follows the opening brace, so the comma lands
        // between entries and never before the first.
        if (json.size() > 1) {
            json += ',';
        }
        json += jsonString(key) + ':' + jsonString(value);
    }
    return json + '}';
}

engine::JavaMap ToolManager::DictionaryToJavaMap(const TextDictionary& dict) {
    engine::JavaMap map;
    for (const auto& [key, value] : dict) {
        map[key] = value;
    }
    return map;
}

std::string ToolManager::DicToString(const TextDictionary& dic) {
    std::string text;
    for (const auto& [key, value] : dic) {
        // The entries a=1 and b=2 give a|1\b|2\. Nothing is escaped, so keys and values must
        // contain neither separator if StringToDic() is to restore them.
        text += key + '|' + value + '\\';
    }
    return text;
}

ToolManager::TextDictionary ToolManager::StringToDic(std::string_view str) {
    TextDictionary dic;
    for (std::string_view piece : split(str, '\\')) {
        std::vector<std::string_view> parts = split(piece, '|');
        // An empty key or value still counts as a part: "a|" gives key a with an empty value,
        // whereas "a" has one part and "a|b|c" three, and both are skipped.
        if (parts.size() != 2) {
            if (!piece.empty()) {
                engine::Log::warning("ToolManager.StringToDic: skipped '" + std::string(piece) +
                                     "', which is not one key|value pair");
            }
            continue;
        }
        // A linear search, since the dictionary is a vector that preserves order; the cost grows
        // with the square of the number of entries.
        auto known = std::find_if(dic.begin(), dic.end(),
                                  [&](const auto& entry) { return entry.first == parts[0]; });
        if (known != dic.end()) {
            engine::Log::warning("ToolManager.StringToDic: key '" + std::string(parts[0]) +
                                 "' repeats; its first value is kept");
            continue;
        }
        // Copies both parts, as the views point into the caller's text.
        dic.emplace_back(std::string(parts[0]), std::string(parts[1]));
    }
    return dic;
}

std::string ToolManager::GetRandomString(int length) {
    static constexpr std::string_view kAlphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937 generator{std::random_device{}()};
    // Both bounds are inclusive, hence the - 1: with 62 characters the index runs from 0 to 61.
    std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
    std::string text;
    for (int i = 0; i < length; ++i) {
        text.push_back(kAlphabet[pick(generator)]);
    }
    return text;
}

std::optional<std::string> ToolManager::AesEncrypt(std::string_view data, std::string_view key,
                                                   std::string_view iv) {
    return engine::Crypto::aesCbcEncrypt(data, key, iv);
}

std::optional<std::string> ToolManager::AesDecrypt(std::string_view data, std::string_view key,
                                                   std::string_view iv) {
    return engine::Crypto::aesCbcDecrypt(data, key, iv);
}

}  // namespace posegame::zq
