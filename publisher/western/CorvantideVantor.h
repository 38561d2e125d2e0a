#pragma once
// The game's static facade of the Western publisher SDK, main thread only. The SDK's object is
// the World's WesternSdk service, created by GameBoot when the game starts; in a World without
// it (a scene run on its own) every operation takes its branch for a missing SDK.

#include "engine/western/WesternSdk.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace posegame {

class CorvantideVantor {
public:
    using Action = std::function<void()>;

    /// The SDK's object, or nullptr when the World has none.
    static engine::WesternSdk* sdk(const engine::World& world);

    /// Starts the SDK's initialisation; nothing without the SDK's object.
    static void Init(engine::World& world);
    /// True once the SDK is ready to take level reports; false without its object.
    static bool IsReady(const engine::World& world);
    /// Subscribes to the SDK's loaded (success, error) and ready notifications. Without the
    /// SDK's object nothing would ever send them, so nothing is kept.
    static void OnLoadedEvent(engine::World& world, engine::WesternSdk::LoadedHandler handler);
    static void OnReadyEvent(engine::World& world, engine::WesternSdk::ReadyHandler handler);

    /// Reports a level start; nothing without the SDK's object.
    static void NotifyLevelStarted(engine::World& world, int64_t level,
                                   std::optional<std::string> levelName);
    /// Reports a level end; `action` runs once the SDK has handled the report, or at once
    /// without the SDK's object.
    static void NotifyLevelCompleted(engine::World& world, int64_t level, Action action,
                                     std::optional<std::string> levelName);
    static void NotifyLevelFailed(engine::World& world, int64_t level, Action action,
                                  std::optional<std::string> levelName);

    /// The remote configuration's integer under `key`: text read as a decimal integer,
    /// a whole number as it is; text that does not parse, another kind of value, a missing
    /// key or a missing SDK object give `defaultVal`.
    static int GetConfigValue(const engine::World& world, std::string_view key, int defaultVal);

    /// True while the platform's tracking authorization is undetermined; false without the
    /// SDK's object, through which alone it can be asked.
    static bool IsAttAuthorizationRequired(const engine::World& world);
    /// Asks for tracking authorization; `callback` gets the resulting status (NotDetermined
    /// at once without the SDK's object, since nothing could be asked).
    static void RequestAttAuthorization(
        engine::World& world, std::function<void(engine::TrackingAuthorization)> callback);
    /// Opens the publisher's privacy page; `action` runs when it closes, or at once without
    /// the SDK's object.
    static void OpenPrivacy(engine::World& world, Action action);
};

}  // namespace posegame
