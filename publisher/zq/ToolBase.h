#pragma once
// The platform interface of ToolManager: device actions and HTTP requests as each platform
// offers them. These defaults do nothing, give no routine and an empty text; ToolAndroid
// implements them for Android. Owned by ToolManager; main thread only.

#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace posegame::zq {

class ToolBase {
public:
    using TextCallback = std::function<void(std::string)>;

    virtual ~ToolBase() = default;
    virtual void init() {}

    virtual void ShockPhone() {}
    virtual void ShockPhoneTime(int64_t millseconds) {}
    virtual void ApplicationExit() {}
    virtual void SetKeyEnable() {}
    virtual void ShowToast(const std::string& str) {}

    /// The routine posting `requestParams` to `url`, not started; nothing by default.
    virtual std::optional<engine::Routine> Request(std::string url, std::string requestParams,
                                                   TextCallback onSuccess, TextCallback onError) {
        return std::nullopt;
    }
    /// A streamed request; no platform has one.
    virtual std::optional<engine::Routine> StreamRequest(std::string url, std::string requestParams,
                                                         std::string tag, TextCallback onSuccess,
                                                         TextCallback onError) {
        return std::nullopt;
    }
    virtual std::string HexUnicodeToStr(const std::string& json) { return ""; }
};

}  // namespace posegame::zq
