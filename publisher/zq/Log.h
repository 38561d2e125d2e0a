#pragma once
// The publisher layer's log lines: "JXSDK: " + tag + " " + message on the engine's log, and
// the "TYPE/JXSDK: tag: message" form with "{0}"-style placeholders. Callable from any thread.

#include <string>
#include <string_view>
#include <vector>

namespace posegame::zq {

class Log {
public:
    enum class LogType { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3 };

    /// An info line "JXSDK: " + tag + " " + message.
    static void Debug(std::string_view tag, std::string_view message);
    /// The same text as an error line.
    static void Error(std::string_view tag, std::string_view message);
    /// An info line GetFormatMessageWithTAG(tag, DEBUG, message, args).
    static void Debug(std::string_view tag, std::string_view message,
                      const std::vector<std::string>& args);

    /// What a log line shows in place of a secret (a token, user data, an identity answer, a
    /// password, a device identifier, the app key): its length only.
    static std::string Hidden(std::string_view secret);

    /// The log type's name, "/", "JXSDK: " + tag, ": ", then `message` with each "{n}"
    /// replaced by args[n] ("{{" and "}}" stand for braces). A message whose placeholders do
    /// not match the arguments is kept as written, with a warning.
    static std::string GetFormatMessageWithTAG(std::string_view tag, LogType logType,
                                               std::string_view message,
                                               const std::vector<std::string>& args);
};

}  // namespace posegame::zq
