/*
 * Answers from values a test has set in memory beforehand.
 */
#include "engine/western/ScriptedWesternSdkBackend.h"

namespace engine {

std::optional<WesternConfigValue> ScriptedWesternSdkBackend::configValue(
    std::string_view key) const {
    // The map's transparent comparator lets the view be looked up without building a string.
    auto it = config_.find(key);
    if (it == config_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void ScriptedWesternSdkBackend::setConfigValue(std::string key, WesternConfigValue value) {
    config_.insert_or_assign(std::move(key), std::move(value));
}

void ScriptedWesternSdkBackend::requestTrackingAuthorization(
    std::function<void(TrackingAuthorization)> done) {
    // Stored before the callback, so code inside it already reads the new status.
    tracking_ = trackingAnswer_;
    done(tracking_);
}

}  // namespace engine
