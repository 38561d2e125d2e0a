#pragma once
// ToolManager's Android side: device actions as static Java calls of the SDK's bridge class,
// and the HTTP form post as a routine over the World's HttpClient. Owned by ToolManager;
// main thread only.

#include "engine/core/World.h"
#include "publisher/zq/ToolBase.h"

namespace posegame::zq {

class ToolAndroid : public ToolBase {
public:
    explicit ToolAndroid(engine::World& world) : world_(world) {}

    void ShockPhone() override;
    void ShockPhoneTime(int64_t millseconds) override;
    void ApplicationExit() override;
    void SetKeyEnable() override;
    void ShowToast(const std::string& str) override;

    /// Logs the request, posts it (content type "application/octet-stream" for a url with
    /// "postLittleGameData", else "application/x-www-form-urlencoded"), waits for the answer
    /// and calls onSuccess with a non-empty body of a 200 answer, else onError: with the
    /// error text after a network or HTTP error, otherwise with the body.
    std::optional<engine::Routine> Request(std::string url, std::string requestParams,
                                           TextCallback onSuccess, TextCallback onError) override;

private:
    engine::World& world_;
};

}  // namespace posegame::zq
