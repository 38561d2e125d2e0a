#pragma once
// The Western SDK on a desktop: initialising loads and becomes ready at once, the remote
// configuration is empty (every read gives its default) and tracking needs no permission.

#include "engine/western/WesternSdkBackend.h"

namespace engine {

class DesktopWesternSdkBackend final : public WesternSdkBackend {
public:
    void initialise(WesternSdk& sdk) override;
    std::optional<WesternConfigValue> configValue(std::string_view) const override {
        return std::nullopt;
    }
    TrackingAuthorization trackingAuthorization() const override {
        return TrackingAuthorization::Authorized;
    }
    void requestTrackingAuthorization(std::function<void(TrackingAuthorization)> done) override {
        done(TrackingAuthorization::Authorized);
    }
};

}  // namespace engine
