#pragma once
// The analytics service scripted by tests: the remote configuration is not ready until the
// test says so, and holds the values the test puts in it.

#include "engine/analytics/AnalyticsBackend.h"

#include <map>

namespace engine {

class ScriptedAnalyticsBackend final : public AnalyticsBackend {
public:
    bool isRemoteConfigReady() const override { return ready_; }
    void setRemoteConfigReady(bool ready) { ready_ = ready; }

    std::optional<std::string> remoteConfigValue(std::string_view key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void setRemoteConfigValue(std::string key, std::string value) {
        values_.insert_or_assign(std::move(key), std::move(value));
    }

private:
    bool ready_ = false;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
