#pragma once
// The Western SDK of a phone described by a device file: it loads and becomes ready at once
// like the desktop one, and its remote configuration holds the file's values.

#include "engine/android/DeviceProfile.h"
#include "engine/western/WesternSdk.h"
#include "engine/western/WesternSdkBackend.h"

#include <map>
#include <string>

namespace app {

class DeviceWesternSdkBackend final : public engine::WesternSdkBackend {
public:
    using Values = std::map<std::string, engine::DeviceProfile::RemoteValue, std::less<>>;

    explicit DeviceWesternSdkBackend(Values values) : values_(std::move(values)) {}

    void initialise(engine::WesternSdk& sdk) override {
        sdk.reportLoaded(true, "");
        sdk.reportReady();
    }
    std::optional<engine::WesternConfigValue> configValue(std::string_view key) const override {
        auto value = values_.find(key);
        if (value == values_.end()) {
            return std::nullopt;
        }
        return std::visit([](const auto& v) { return engine::WesternConfigValue(v); },
                          value->second);
    }
    engine::TrackingAuthorization trackingAuthorization() const override {
        return engine::TrackingAuthorization::Authorized;
    }
    void requestTrackingAuthorization(
        std::function<void(engine::TrackingAuthorization)> done) override {
        done(engine::TrackingAuthorization::Authorized);
    }

private:
    Values values_;
};

}  // namespace app
