#pragma once
// The Western publisher SDK's body behind the WesternSdk facade: how it initialises, its
// remote configuration and the platform's tracking authorization. Owned by WesternSdk;
// main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class WesternSdk;

/// A remote configuration value as the SDK holds it: text, a whole number, or anything
/// else (a fraction, a flag) that an integer read does not take.
using WesternConfigValue = std::variant<std::string, int64_t, double, bool>;

/// The platform's app-tracking authorization.
enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

class WesternSdkBackend {
public:
    virtual ~WesternSdkBackend() = default;
    /// Starts initialising; reports progress through sdk.reportLoaded and sdk.reportReady.
    virtual void initialise(WesternSdk& sdk) = 0;
    virtual std::optional<WesternConfigValue> configValue(std::string_view key) const = 0;
    virtual TrackingAuthorization trackingAuthorization() const = 0;
    /// Asks the user; calls `done` with the resulting status (at once or later).
    virtual void requestTrackingAuthorization(std::function<void(TrackingAuthorization)> done) = 0;
};

}  // namespace engine
