#pragma once
// What a phone's SDK side answers, as a device file (JSON) sets it for the desktop: the
// distribution channel and project id, the game configuration, which ad placements are ready
// and how each ad ends, the login and real-name answers, whether the internet is reachable
// and the Western SDK's remote values. docs/device-file.md describes the file. Plain value.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct DeviceProfile {
    /// Whether a request is answered, and how.
    enum class Answer { Success, Failure, None };
    /// How a shown ad ends.
    enum class AdEnd { Watched, ClosedEarly, Failed, NoAnswer };

    struct Ad {
        bool ready = true;
        AdEnd ends = AdEnd::Watched;
    };
    struct User {
        std::string openid;
        std::string accesstoken;
        std::string nickname;
        std::string headimgUrl;
    };
    struct RealName {
        /// What "authState" answers.
        int state = 0;
        Answer certification = Answer::None;
        int age = 18;
    };
    using RemoteValue = std::variant<std::string, int64_t, double, bool>;

    std::string channel;
    std::string projectId;
    /// The answer to "initGameConfig".
    Answer gameConfigAnswer = Answer::Success;
    /// What "getConfigValue" answers per key ("" for any other key).
    std::map<std::string, std::string, std::less<>> gameConfig;
    /// Placements not listed are never ready.
    std::map<std::string, Ad, std::less<>> ads;
    Answer login = Answer::None;
    User user;
    RealName realName;
    bool internet = true;
    std::map<std::string, RemoteValue, std::less<>> westernConfig;

    /// Reads a device file's text; throws DeviceProfileError naming `sourceName`, the place
    /// and the fault.
    static DeviceProfile parse(std::string_view text, std::string_view sourceName);
    /// Reads the file; throws DeviceProfileError when it is missing, unreadable or malformed.
    static DeviceProfile loadFile(const std::filesystem::path& path);
};

}  // namespace engine
