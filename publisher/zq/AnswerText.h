#pragma once
// Reading the one-string answers that the Java side sends to the publisher layer's managers:
// fields split at a separator, blank and number tests, JSON objects, and the log line for an
// answer that is dropped. Stateless; callable from any thread.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace posegame::zq {

class AnswerText {
public:
    /// At most `maxParts` pieces; the last keeps any further separators.
    static std::vector<std::string> split(std::string_view text, char separator, size_t maxParts);
    static bool isBlank(std::string_view text);
    /// A whole decimal number filling the text (a sign allowed); nothing otherwise.
    static std::optional<int> parseInt(std::string_view text);
    /// The text as a JSON object; nothing when it is no JSON or not an object.
    static std::optional<nlohmann::json> parseObject(std::string_view text);
    /// Logs the error "<answer> ignored (<why>): <text>" under `tag`.
    static void ignored(std::string_view tag, std::string_view answer, std::string_view why,
                        std::string_view text);

    /// The callback in `slot`, which is cleared; an empty slot is logged as "<answer> ignored
    /// (no request waits for it)" under `tag`.
    template <class Callback>
    static Callback take(Callback& slot, std::string_view tag, std::string_view answer) {
        Callback taken = std::move(slot);
        slot = nullptr;
        if (!taken) {
            ignored(tag, answer, "no request waits for it", "");
        }
        return taken;
    }

    /// Sets `out` from `key` of `json` when it is there and not null; throws
    /// nlohmann::json::exception when the value has another type.
    template <class T>
    static void read(const nlohmann::json& json, const char* key, T& out) {
        if (auto it = json.find(key); it != json.end() && !it->is_null()) {
            out = it->get<T>();
        }
    }
};

}  // namespace posegame::zq
