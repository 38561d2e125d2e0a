#pragma once
// The Western SDK scripted by tests: initialising does nothing by itself (the test calls
// WesternSdk::reportLoaded and reportReady when it wants), the remote configuration holds
// what the test puts in it, and the tracking status and the user's answer are settable.

#include "engine/western/WesternSdkBackend.h"

#include <map>

namespace engine {

class ScriptedWesternSdkBackend final : public WesternSdkBackend {
public:
    void initialise(WesternSdk&) override {}

    std::optional<WesternConfigValue> configValue(std::string_view key) const override;
    void setConfigValue(std::string key, WesternConfigValue value);

    TrackingAuthorization trackingAuthorization() const override { return tracking_; }
    void setTrackingAuthorization(TrackingAuthorization status) { tracking_ = status; }
    /// The status a request ends with (Authorized unless set).
    void setTrackingAnswer(TrackingAuthorization answer) { trackingAnswer_ = answer; }
    void requestTrackingAuthorization(std::function<void(TrackingAuthorization)> done) override;

private:
    std::map<std::string, WesternConfigValue, std::less<>> config_;
    TrackingAuthorization tracking_ = TrackingAuthorization::NotDetermined;
    TrackingAuthorization trackingAnswer_ = TrackingAuthorization::Authorized;
};

}  // namespace engine
