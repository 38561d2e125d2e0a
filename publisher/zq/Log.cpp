/*
 * Turns a tag and a message into one line of text and passes it to the engine's log. Messages with
 * arguments have their placeholders filled first, and a bad pattern falls back to the raw message
 * instead of throwing a format error at the caller.
 */
#include "publisher/zq/Log.h"

#include "engine/log/Log.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace posegame::zq {

namespace {

constexpr std::string_view kPrefix = "JXSDK: ";

std::string_view typeName(Log::LogType type) {
    switch (type) {
        case Log::LogType::DEBUG:
            return "DEBUG";
        case Log::LogType::INFO:
            return "INFO";
        case Log::LogType::WARNING:
            return "WARNING";
        case Log::LogType::ERROR:
            return "ERROR";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "DEBUG";
}

// The message is an argument here, not the pattern, so braces in it (JSON, say) print unchanged.
std::string plainLine(std::string_view tag, std::string_view message) {
    return fmt::format("{}{} {}", kPrefix, tag, message);
}

std::string formatted(std::string_view message, const std::vector<std::string>& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& arg : args) {
        store.push_back(arg);
    }
    // A missing argument or stray brace throws; surplus arguments don't, and are silently dropped.
    try {
        return fmt::vformat(message, store);
    } catch (const fmt::format_error& error) {
        engine::Log::warning(fmt::format("{}the log message '{}' does not fit its {} arguments: {}",
                                         kPrefix, message, args.size(), error.what()));
        return std::string(message);
    }
}

}  // namespace

void Log::Debug(std::string_view tag, std::string_view message) {
    engine::Log::info(plainLine(tag, message));
}

void Log::Error(std::string_view tag, std::string_view message) {
    engine::Log::error(plainLine(tag, message));
}

void Log::Debug(std::string_view tag, std::string_view message,
                const std::vector<std::string>& args) {
    engine::Log::info(GetFormatMessageWithTAG(tag, LogType::DEBUG, message, args));
}

std::string Log::Hidden(std::string_view secret) {
    return fmt::format("<hidden, {} bytes>", secret.size());
}

// Tag "Core", DEBUG, "id {0}" and {"7"} give "DEBUG/JXSDK: Core: id 7".
std::string Log::GetFormatMessageWithTAG(std::string_view tag, LogType logType,
                                         std::string_view message,
                                         const std::vector<std::string>& args) {
    return fmt::format("{}/{}{}: {}", typeName(logType), kPrefix, tag, formatted(message, args));
}

}  // namespace posegame::zq
