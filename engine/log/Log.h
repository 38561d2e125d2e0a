#pragma once
// The engine's logger: info, warning and error lines to the console and to any added sink.
// Callable from any thread; sinks run under the logger's lock, in the calling thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    static void write(LogLevel level, std::string_view message);

    /// Switches the whole logger off (nothing reaches the console or the sinks) and on again.
    static void setEnabled(bool enabled);
    static bool isEnabled();

    /// Console output only; sinks keep receiving lines while the console is quiet.
    static void setConsoleEnabled(bool enabled);

    /// Adds a sink and returns its id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
};

/// Records every line logged while it is alive; tests assert on exact lines with it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    /// Lines of one level, in order.
    std::vector<std::string> texts(LogLevel level) const;
    /// True when some line of this level equals `text` exactly.
    bool contains(LogLevel level, std::string_view text) const;
    /// True when some line of any level contains `fragment`.
    bool mentions(std::string_view fragment) const;
    int count(LogLevel level) const;
    void clear();

private:
    struct State;
    std::shared_ptr<State> state_;
    int sinkId_ = 0;
};

}  // namespace engine
