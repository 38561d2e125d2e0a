#pragma once
// The Western publisher SDK as the game sees it: initialisation with loaded and ready
// events, integer remote configuration values, level started, completed and failed
// reports, tracking consent and the privacy page. Records every request for tests.
// A World service (world.service<WesternSdk>()); the desktop body until setBackend.

#include "engine/core/World.h"
#include "engine/western/WesternSdkBackend.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class WesternSdkCallKind {
    Initialise,
    LevelStarted,
    LevelCompleted,
    LevelFailed,
    RequestTrackingAuthorization,
    OpenPrivacy,
};

/// One request to the SDK, as recorded.
struct WesternSdkCall {
    WesternSdkCallKind kind = WesternSdkCallKind::Initialise;
    int64_t level = 0;                     ///< level reports only
    std::optional<std::string> levelName;  ///< level reports only; the game passes none
    double time = 0;                       ///< scaled game time, seconds
};

class WesternSdk : public WorldService {
public:
    using LoadedHandler = std::function<void(bool success, const std::string& error)>;
    using ReadyHandler = std::function<void()>;

    explicit WesternSdk(World& world);

    /// Replaces the SDK's body; returns it for scripting.
    template <class B>
    B& setBackend(std::unique_ptr<B> backend) {
        B& result = *backend;
        backend_ = std::move(backend);
        return result;
    }

    /// Starts the SDK; the loaded and ready events follow when the body reports them.
    void initialise();
    bool isReady() const { return ready_; }
    void addLoadedHandler(LoadedHandler handler) { loadedHandlers_.push_back(std::move(handler)); }
    void addReadyHandler(ReadyHandler handler) { readyHandlers_.push_back(std::move(handler)); }

    /// The body reports: loading ended (the loaded event runs).
    void reportLoaded(bool success, const std::string& error);
    /// The body reports: ready for level reports (the ready event runs once).
    void reportReady();

    /// The integer under `key`: text parsed as a whole decimal number, a whole number as it
    /// is; text that does not parse, a value of another kind or a missing key gives
    /// `defaultValue`.
    int configValue(std::string_view key, int defaultValue) const;

    void notifyLevelStarted(int64_t level, std::optional<std::string> levelName);
    /// `done` runs once the SDK has handled the report (here: before this returns).
    void notifyLevelCompleted(int64_t level, std::function<void()> done,
                              std::optional<std::string> levelName);
    void notifyLevelFailed(int64_t level, std::function<void()> done,
                           std::optional<std::string> levelName);

    /// True while the platform has not yet asked the user about tracking.
    bool isTrackingAuthorizationRequired() const;
    /// Asks the platform; `done` receives the resulting status.
    void requestTrackingAuthorization(std::function<void(TrackingAuthorization)> done);
    /// Opens the publisher's privacy page; `done` runs when it closes (headless: at once).
    void openPrivacy(std::function<void()> done);

    const std::vector<WesternSdkCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    void record(WesternSdkCallKind kind, int64_t level = 0,
                std::optional<std::string> levelName = std::nullopt);

    World& world_;
    std::unique_ptr<WesternSdkBackend> backend_;
    bool ready_ = false;
    std::vector<LoadedHandler> loadedHandlers_;
    std::vector<ReadyHandler> readyHandlers_;
    std::vector<WesternSdkCall> calls_;
};

}  // namespace engine
