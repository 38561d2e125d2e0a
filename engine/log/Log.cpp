/*
 * Sends each line through one write function, which holds a process-wide mutex while it drops the
 * line if logging is off, prints it through spdlog if the console is on, and then hands it to the
 * added sinks in order of their ids. LogCapture sits on top as such a sink: it appends to a buffer
 * with a mutex of its own, and its queries work on a copy of that buffer.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace engine {

namespace {

struct Logger {
    std::mutex mutex;
    bool enabled = true;
    bool console = true;
    int nextSinkId = 1;
    std::map<int, Log::Sink> sinks;
    std::shared_ptr<spdlog::logger> consoleLogger;

    Logger() {
        consoleLogger = spdlog::stdout_color_mt("posegame");
        // Prints the coloured level and then the text, as in "warning: low memory", with no time
        // or logger name.
        consoleLogger->set_pattern("%^%l%$: %v");
    }
};

Logger& logger() {
    // Built on first use, so static objects elsewhere can log while they are being constructed;
    // the language makes that first call thread-safe.
    static Logger instance;
    return instance;
}

}  // namespace

void Log::info(std::string_view message) {
    write(LogLevel::Info, message);
}
void Log::warning(std::string_view message) {
    write(LogLevel::Warning, message);
}
void Log::error(std::string_view message) {
    write(LogLevel::Error, message);
}

void Log::write(LogLevel level, std::string_view message) {
    Logger& log = logger();
    std::lock_guard lock(log.mutex);
    if (!log.enabled) {
        return;
    }
    if (log.console) {
        switch (level) {
            case LogLevel::Info:
                // The text goes in as an argument, not as the format, so braces in a message are
                // printed as they are.
                log.consoleLogger->info("{}", message);
                break;
            case LogLevel::Warning:
                log.consoleLogger->warn("{}", message);
                break;
            case LogLevel::Error:
                log.consoleLogger->error("{}", message);
                break;
        }
    }
    // The mutex is still held and is not recursive, so a sink must not call back into Log.
    for (auto& [id, sink] : log.sinks) {
        sink(level, message);
    }
}

void Log::setEnabled(bool enabled) {
    std::lock_guard lock(logger().mutex);
    logger().enabled = enabled;
}

bool Log::isEnabled() {
    std::lock_guard lock(logger().mutex);
    return logger().enabled;
}

void Log::setConsoleEnabled(bool enabled) {
    std::lock_guard lock(logger().mutex);
    logger().console = enabled;
}

int Log::addSink(Sink sink) {
    std::lock_guard lock(logger().mutex);
    // Ids start at 1 and are not handed out again, so a stale id cannot remove a later sink.
    int id = logger().nextSinkId++;
    logger().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    std::lock_guard lock(logger().mutex);
    logger().sinks.erase(id);
}

// Shared between the capture and its sink's closure; the mutex is needed because other threads may
// log while a test reads.
struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
    sinkId_ = Log::addSink([state = state_](LogLevel level, std::string_view text) {
        std::lock_guard lock(state->mutex);
        // The view is valid only during the call, so the text is copied.
        state->lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // Removal waits for the logger's mutex, so no call into this sink is still running once it
    // returns.
    Log::removeSink(sinkId_);
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
    std::vector<std::string> result;
    for (const LogLine& line : lines()) {
        if (line.level == level) {
            result.push_back(line.text);
        }
    }
    return result;
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    // One copy supplies both iterators, and the search runs without holding the lock.
    auto all = lines();
    return std::any_of(all.begin(), all.end(), [&](const LogLine& line) {
        return line.level == level && line.text == text;
    });
}

bool LogCapture::mentions(std::string_view fragment) const {
    auto all = lines();
    return std::any_of(all.begin(), all.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::count(LogLevel level) const {
    auto all = lines();
    return static_cast<int>(std::count_if(
        all.begin(), all.end(), [&](const LogLine& line) { return line.level == level; }));
}

void LogCapture::clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

}  // namespace engine
